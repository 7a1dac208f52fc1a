#include "app/run.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/context_thread.h"
#include "app/failure_report.h"
#include "platform/shell.h"

namespace sortivo::app {

void run() {
  platform::Builder builder = platform::default_builder();
  // The page calls no native command.
  builder.command_handler = [](std::string_view) { return false; };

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
