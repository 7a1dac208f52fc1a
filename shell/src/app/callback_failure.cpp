/*
 * Turns the text of an exception that escaped a toolkit callback into an internal-error report and
 * ends the process through fail_with; the recorded location is this function's own.
 */
#include "app/callback_failure.h"

#include <source_location>
#include <string>

#include "app/failure_report.h"

namespace sortivo::app {

void fail_on_escaped_exception(std::string_view what) noexcept {
  fail_with(
      internal_error_report("error while running the application",
                            std::string("an exception escaped a callback: ") + std::string(what),
                            std::source_location::current()));
}

}  // namespace sortivo::app
