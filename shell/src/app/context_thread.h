#pragma once

#include <functional>
#include <memory>

#include "config/app_context.h"

namespace sortivo::app {

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
inline constexpr char kContextThreadName[] = "context-builder";

struct ContextBuild {
  std::unique_ptr<config::AppContext> context;  // set when building succeeded
  int start_error = 0;                          // errno-style code if the thread did not start
};

// Runs build on a named thread with an 8 MiB stack and waits for it. The
// context moves to the caller with the join. An exception leaving build counts
// as an abnormal end: no context and no start error.
ContextBuild build_on_context_thread(const std::function<config::AppContext()>& build);

}  // namespace sortivo::app
