/*
 * Formats internal-error lines from a source location, and prints a finished report before exiting
 * with the failure status; callers build the text with the first function and pass it to the
 * second.
 */
#include "app/failure_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace sortivo::app {

std::string internal_error_report(std::string_view message, std::string_view cause,
                                  const std::source_location& where) {
  std::string report = "sortivo: internal error in ";
  report += where.function_name();
  report += " (";
  // Only the base name is kept, so a path ending in app/run.cpp gives run.cpp.
  report += std::filesystem::path(where.file_name()).filename().string();
  report += ':';
  report += std::to_string(where.line());
  report += "): ";
  report += message;
  report += ": ";
  report += cause;
  return report;
}

void fail_with(std::string_view report) {
  // The precision argument bounds the print, because a string_view need not end in a NUL.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(report.size()), report.data());
  std::fflush(stderr);
  // std::exit still runs static destructors and atexit handlers.
  std::exit(kFailureStatus);
}

}  // namespace sortivo::app
