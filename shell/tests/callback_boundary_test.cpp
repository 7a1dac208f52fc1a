// An exception thrown inside a callback that C code (GLib, GTK, WebKit) calls
// must not unwind through it: the boundary turns it into the failure report
// and status 101 instead of std::terminate.

#include "platform/callback_boundary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "app/callback_failure.h"

namespace sortivo {
namespace {

int compare_and_throw(const void*, const void*) {
  return platform::guard([]() -> int { throw std::runtime_error("scheme answer failed"); });
}

int compare_and_throw_anything(const void*, const void*) {
  return platform::guard([]() -> int { throw 42; });
}

// Called back from C, as GLib calls a signal handler.
void sort_through_c(int (*compare)(const void*, const void*)) {
  int values[] = {2, 1};
  std::qsort(values, 2, sizeof(int), compare);
}

TEST(CallbackBoundaryDeathTest, AnEscapingExceptionBecomesTheReportAnd101) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [](int (*compare)(const void*, const void*)) {
    platform::set_escape_handler(app::fail_on_escaped_exception);
    sort_through_c(compare);
  };
  EXPECT_EXIT(run(compare_and_throw), ::testing::ExitedWithCode(101),
              "^sortivo: internal error in .*callback_failure\\.cpp:[0-9]+\\): error while running "
              "the application: an exception escaped a callback: scheme answer failed\n$");
  EXPECT_EXIT(run(compare_and_throw_anything), ::testing::ExitedWithCode(101),
              "an exception escaped a callback: an exception of unknown type\n$");
}

TEST(CallbackBoundary, PassesResultsThrough) {
  EXPECT_EQ(platform::guard([] { return 7; }), 7);
  int calls = 0;
  platform::guard([&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sortivo
