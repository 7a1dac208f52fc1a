#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/app_context.h"
#include "platform/callback_boundary.h"

// The seam between the program's own logic and a desktop application shell.
// Each backend (one folder below) implements these calls.
namespace sortivo::platform {

// Handles a page-to-native command; answers whether it handled it.
using CommandHandler = std::function<bool(std::string_view command)>;

struct Builder {
  CommandHandler command_handler;
  // Where an exception that escaped a callback from the shell goes.
  EscapeHandler on_escape = nullptr;
};

// The shell's default settings.
Builder default_builder();

// Installs the default application menu, creates the main window, answers
// the application origin from the context's asset table and runs the event
// loop on the calling thread. Nothing when the loop ended normally (the last
// window closed or Quit); otherwise a description of why the shell could not
// run.
std::optional<std::string> run(Builder builder, config::AppContext context);

}  // namespace sortivo::platform
