// The host's rules for what the window may show and offer, and when it stops
// reloading a page that keeps losing its web process.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "platform/context_menu_rules.h"
#include "platform/crash_budget.h"
#include "platform/navigation_rules.h"

namespace sortivo::platform {
namespace {

using namespace std::chrono_literals;

// Both lists are lower-case, because judge_navigation compares them exactly with the lower-cased
// origin.
constexpr std::array<std::string_view, 1> kProduct = {"sortivo://localhost"};
// The development list adds a local server origin with its port, so only port 5173 is allowed, not
// 5174.
constexpr std::array<std::string_view, 2> kDevelopment = {"sortivo://localhost",
                                                          "http://127.0.0.1:5173"};

TEST(Navigation, OnlyTheAppsOriginsStayInTheWindow) {
  struct Case {
    std::string_view uri;
    bool user_link;
    Navigation product;
    Navigation development;
  };
  // Each URI is judged twice, once with each list; only the dev-server URIs differ between the
  // two.
  const Case cases[] = {
      {"sortivo://localhost/", false, Navigation::allow, Navigation::allow},
      {"sortivo://localhost/grade?bxid=BX-1#x", false, Navigation::allow, Navigation::allow},
      {"SORTIVO://LOCALHOST/items", false, Navigation::allow, Navigation::allow},
      {"sortivo://localhost", true, Navigation::allow, Navigation::allow},
      {"http://127.0.0.1:5173/scan", false, Navigation::refuse, Navigation::allow},
      {"http://127.0.0.1:5174/", false, Navigation::refuse, Navigation::refuse},
      // Look-alikes of the app's origin.
      {"sortivo://localhost.example.org/", false, Navigation::refuse, Navigation::refuse},
      {"sortivo://localhost@example.org/", false, Navigation::refuse, Navigation::refuse},
      {"sortivo://localhost:8080/", false, Navigation::refuse, Navigation::refuse},
      {"sortivo:localhost/", false, Navigation::refuse, Navigation::refuse},
      {"sortivo://evil/", true, Navigation::refuse, Navigation::refuse},
      // Away from the app: refused, unless the user activated an http(s) link.
      {"https://example.org/", false, Navigation::refuse, Navigation::refuse},
      {"https://example.org/", true, Navigation::open_outside, Navigation::open_outside},
      {"http://example.org/a?b", true, Navigation::open_outside, Navigation::open_outside},
      {"https://user@example.org/", true, Navigation::refuse, Navigation::refuse},
      {"file:///etc/passwd", true, Navigation::refuse, Navigation::refuse},
      {"data:text/html,<p>x</p>", true, Navigation::refuse, Navigation::refuse},
      {"about:blank", true, Navigation::refuse, Navigation::refuse},
      {"javascript:alert(1)", true, Navigation::refuse, Navigation::refuse},
      {"mailto:someone@example.org", true, Navigation::refuse, Navigation::refuse},
      {"ftp://example.org/", true, Navigation::refuse, Navigation::refuse},
      {"", false, Navigation::refuse, Navigation::refuse},
  };
  // Streaming the URI names the failing case in the test output.
  for (const Case& c : cases) {
    const NavigationRequest request{c.uri, c.user_link};
    EXPECT_EQ(judge_navigation(request, kProduct), c.product) << c.uri;
    EXPECT_EQ(judge_navigation(request, kDevelopment), c.development) << c.uri;
  }
}

TEST(CrashBudget, StopsAtTheThirdLossWithin30Seconds) {
  // The start is a fixed instant one hour past the clock's epoch, so every loss time is
  // deterministic and independent of the real clock.
  const auto t0 = CrashBudget::Clock::time_point{} + 1h;
  struct Case {
    const char* what;
    std::vector<std::chrono::seconds> losses;
    std::vector<bool> admitted;
  };
  // With a budget of three losses per 30 seconds, the window is half-open. Losses at 0, 10 and 29
  // seconds refuse the third, but at 0, 10 and 30 the first has aged out. In "a burst", 40, 41 and
  // 42 are three losses within 30 seconds once the 0-second loss has expired, so the fourth admit
  // is refused.
  const Case cases[] = {
      {"three quick losses", {0s, 1s, 2s}, {true, true, false}},
      {"the third just inside the window", {0s, 10s, 29s}, {true, true, false}},
      {"the first has aged out", {0s, 10s, 30s}, {true, true, true}},
      {"spread out", {0s, 31s, 62s, 93s}, {true, true, true, true}},
      {"a burst after a quiet spell", {0s, 40s, 41s, 42s}, {true, true, true, false}},
  };
  for (const Case& c : cases) {
    // A fresh budget per case keeps losses from one case out of the next.
    CrashBudget budget(3, 30s);
    std::vector<bool> admitted;
    for (auto at : c.losses) admitted.push_back(budget.admit(t0 + at));
    EXPECT_EQ(admitted, c.admitted) << c.what;
  }
  // This checks that reset forgets the losses: 2 seconds is refused, yet 3 seconds is admitted
  // right after reset.
  CrashBudget budget(3, 30s);
  budget.admit(t0);
  budget.admit(t0 + 1s);
  EXPECT_FALSE(budget.admit(t0 + 2s));
  budget.reset();  // the user pressed Reload
  EXPECT_TRUE(budget.admit(t0 + 3s));
}

// The expected kept values are indices into the offered items.
TEST(ContextMenu, KeepsOnlyEditingItemsAndTidiesSeparators) {
  using M = MenuItem;
  struct Case {
    const char* what;
    std::vector<M> offered;
    std::vector<std::size_t> kept;
  };
  // In "editable", every "other" item is dropped (indices 5, 10, 14 and 15). The separator at 13
  // goes too, because nothing kept follows it. The one at 11 stays between paste and select-all. A
  // leading separator, or a list of separators alone, leaves nothing.
  const Case cases[] = {
      // Back, Forward, Stop, Reload: a page's menu without a selection.
      {"page", {M::other, M::other, M::other, M::other}, {}},
      // Open Link, Open in New Window, Download Linked File, Copy Link.
      {"link", {M::other, M::other, M::other, M::other, M::separator, M::other}, {}},
      // Selected text: Copy, separator, Inspect Element.
      {"selection", {M::copy, M::separator, M::other}, {0}},
      // A text field with a misspelling, after our Undo and Redo.
      {"editable",
       {M::undo, M::redo, M::separator, M::spelling_guess, M::spelling_guess, M::other,
        M::separator, M::cut, M::copy, M::paste, M::other, M::separator, M::select_all,
        M::separator, M::other, M::other},
       {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12}},
      {"no guesses", {M::no_guesses_found, M::other, M::separator, M::paste}, {0, 2, 3}},
      {"separators only", {M::separator, M::separator}, {}},
      {"leading separator", {M::separator, M::paste}, {1}},
  };
  // keep_editing_items gives back the positions of the items to keep, so the cases compare index
  // lists.
  for (const Case& c : cases) EXPECT_EQ(keep_editing_items(c.offered), c.kept) << c.what;
}

}  // namespace
}  // namespace sortivo::platform
