#include "app/run.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/callback_failure.h"
#include "app/context_thread.h"
#include "app/failure_report.h"
#include "platform/shell.h"

namespace sortivo::app {

void run() {
  // Every page load (every scan) expands the ~420 KiB script bundle into a
  // fresh body. Past glibc's default thresholds each body is a new mapping
  // whose pages fault in again, which costs the request more than the
  // decoding; keeping freed memory for reuse leaves the decoding (make bench).
  mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);

  platform::Builder builder = platform::default_builder();
  // The page calls no native command.
  builder.command_handler = [](std::string_view) { return false; };
  // An exception from our code in a toolkit callback ends the run as a
  // failure, never in std::terminate.
  builder.on_escape = fail_on_escaped_exception;

  ContextBuild built = build_on_context_thread(config::build_app_context);
  if (built.start_error != 0) {
    fail_with(internal_error_report("unable to create thread with 8MiB stack",
                                    std::strerror(built.start_error),
                                    std::source_location::current()));
  }
  if (!built.context) fail_with(kContextPanicReport);

  if (auto error = platform::run(std::move(builder), std::move(*built.context))) {
    fail_with(internal_error_report("error while running the application", *error,
                                    std::source_location::current()));
  }
  std::exit(0);
}

}  // namespace sortivo::app
