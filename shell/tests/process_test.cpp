// The real binary as a user starts it, on the virtual display that
// scripts/with-display provides (with a window manager).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "process_runner.h"

namespace sortivo::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 30s;
constexpr auto kExitTimeout = 15s;

std::string wait_for_window(const Process& app) {
  return testing::wait_for_window(kStartTimeout, app.pid());
}

struct Size {
  int width = 0;
  int height = 0;
};

Size window_size(const std::string& id) {
  const std::string text = capture("xdotool getwindowgeometry --shell " + id);
  Size size;
  const auto value = [&](const std::string& key) {
    const auto at = text.find(key + "=");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size() + 1);
  };
  size.width = value("WIDTH");
  size.height = value("HEIGHT");
  return size;
}

TEST(Binary, OpensItsWindowAndEndsWith0WhenItIsClosed) {
  Process app({SORTIVO_BINARY});
  const std::string id = wait_for_window(app);
  ASSERT_FALSE(id.empty()) << app.stderr_text();
  // The web view is 1280 x 800 (the browser suite reads the page's
  // viewport); the window adds the menubar above it.
  const Size size = window_size(id);
  EXPECT_EQ(size.width, 1280);
  EXPECT_GT(size.height, 800);
  EXPECT_LT(size.height, 860);

  // The page rendered from the private scheme: brand yellow on screen.
  EXPECT_TRUE(wait_for_page(id, 20s)) << "the page never showed the brand colour";

  // The window's title stays the configured one whatever the page's is.
  EXPECT_EQ(trim_line(capture("xdotool getwindowname " + id)), "Sortivo | Wexworks");

  close_window(id);
  EXPECT_EQ(app.wait_for(kExitTimeout), 0) << app.stderr_text();
}

TEST(Binary, CannotBeResizedBelowItsMinimum) {
  Process app({SORTIVO_BINARY});
  const std::string id = wait_for_window(app);
  ASSERT_FALSE(id.empty()) << app.stderr_text();
  std::system(("xdotool windowsize --sync " + id + " 400 300 2>/dev/null").c_str());
  std::this_thread::sleep_for(500ms);
  const Size size = window_size(id);
  EXPECT_GE(size.width, 900);
  EXPECT_GE(size.height, 600);
  std::system(("xdotool windowsize --sync " + id + " 1000 700").c_str());
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(window_size(id).width, 1000);
  close_window(id);
  EXPECT_EQ(app.wait_for(kExitTimeout), 0);
}

TEST(Binary, QuitFromTheApplicationMenuEndsWith0) {
  Process app({SORTIVO_BINARY});
  const std::string id = wait_for_window(app);
  ASSERT_FALSE(id.empty()) << app.stderr_text();
  // F10 opens the menubar's first menu, "Sortivo"; its last item is Quit.
  std::system(("xdotool windowactivate --sync " + id + " && sleep 0.5 && xdotool key F10 && " +
               "sleep 0.5 && xdotool key Up && sleep 0.2 && xdotool key Return")
                  .c_str());
  EXPECT_EQ(app.wait_for(kExitTimeout), 0) << app.stderr_text();
}

TEST(Binary, IgnoresItsArguments) {
  Process app({SORTIVO_BINARY, "--help", "--width=10", "sortivo://localhost/settings"});
  const std::string id = wait_for_window(app);
  ASSERT_FALSE(id.empty()) << app.stderr_text();
  const Size size = window_size(id);
  EXPECT_EQ(size.width, 1280);
  EXPECT_GT(size.height, 800);
  close_window(id);
  EXPECT_EQ(app.wait_for(kExitTimeout), 0);
  EXPECT_EQ(app.stdout_text(), "");
}

bool is_fullscreen(const std::string& id) {
  return capture("xprop -id " + id + " _NET_WM_STATE").find("_NET_WM_STATE_FULLSCREEN") !=
         std::string::npos;
}

bool wait_fullscreen(const std::string& id, bool wanted) {
  for (int i = 0; i < 50; ++i) {
    if (is_fullscreen(id) == wanted) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The Full Screen item toggles from the window's real state: after the
// window manager (or Esc in a full-screen page) left full screen, F11 enters
// it again rather than "leaving" a state the window is no longer in.
TEST(Binary, FullScreenFollowsTheWindowWhoeverChangedIt) {
  Process app({SORTIVO_BINARY});
  const std::string id = wait_for_window(app);
  ASSERT_FALSE(id.empty()) << app.stderr_text();
  const auto key = [&](const char* name) {
    std::system(("xdotool windowactivate --sync " + id + " key " + name).c_str());
  };
  key("F11");
  ASSERT_TRUE(wait_fullscreen(id, true));
  std::system(("wmctrl -i -r " + id + " -b remove,fullscreen").c_str());
  ASSERT_TRUE(wait_fullscreen(id, false));
  key("F11");
  EXPECT_TRUE(wait_fullscreen(id, true)) << "F11 after the window manager left full screen";
  key("F11");
  EXPECT_TRUE(wait_fullscreen(id, false));
  close_window(id);
  EXPECT_EQ(app.wait_for(kExitTimeout), 0);
}

TEST(Binary, MissingDisplayEndsWith101AndAReport) {
  Process app({SORTIVO_BINARY}, {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(app.wait_for(kExitTimeout), 101);
  const std::string report = app.stderr_text();
  EXPECT_NE(report.find("sortivo: internal error in "), std::string::npos) << report;
  EXPECT_NE(report.find("error while running the application: cannot open display"),
            std::string::npos)
      << report;
}

TEST(Binary, ThreadThatCannotStartEndsWith101WithoutAWindow) {
  Process app({SORTIVO_BINARY}, {std::string("LD_PRELOAD=") + SORTIVO_THREAD_SHIM});
  EXPECT_EQ(app.wait_for(kExitTimeout), 101);
  const std::string report = app.stderr_text();
  EXPECT_NE(report.find("): unable to create thread with 8MiB stack: Resource temporarily "
                        "unavailable\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(
      trim_line(capture("xdotool search --pid " + std::to_string(app.pid()) + " 2>/dev/null")), "");
}

}  // namespace
}  // namespace sortivo::testing
