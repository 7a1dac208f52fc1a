#pragma once

namespace sortivo::app {

// Builds the application context and runs the desktop shell. Never returns:
// the process ends with 0 when the event loop ends, or with 101 after a
// report on standard error when start-up or the shell fails.
[[noreturn]] void run();

}  // namespace sortivo::app
