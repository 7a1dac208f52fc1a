// The signals a desktop or a terminal sends end the binary as Quit does, on
// the virtual display that scripts/with-display provides.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>

#include "process_runner.h"

namespace sortivo::testing {
namespace {

using namespace std::chrono_literals;

struct SignalCase {
  int signal;
  const char* sent_by;
};

std::string signal_name(const ::testing::TestParamInfo<SignalCase>& param) {
  return sigabbrev_np(param.param.signal);
}

class EndsLikeQuit : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndsLikeQuit, WithStatus0) {
  Process app({SORTIVO_BINARY});
  const std::string id = wait_for_window(30s, app.pid());
  ASSERT_FALSE(id.empty()) << app.stderr_text();
  ASSERT_EQ(kill(app.pid(), GetParam().signal), 0);
  // Death by the signal would read 128 + its number.
  EXPECT_EQ(app.wait_for(15s), 0) << GetParam().sent_by << "\n" << app.stderr_text();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndsLikeQuit,
                         ::testing::Values(SignalCase{SIGTERM, "logout, a service manager"},
                                           SignalCase{SIGINT, "Ctrl+C in a terminal"},
                                           SignalCase{SIGHUP, "the terminal closing"}),
                         signal_name);

}  // namespace
}  // namespace sortivo::testing
