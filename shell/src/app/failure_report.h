#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace sortivo::app {

inline constexpr int kFailureStatus = 101;

// "sortivo: internal error in FUNCTION (FILE:LINE): MESSAGE: CAUSE"
std::string internal_error_report(std::string_view message, std::string_view cause,
                                  const std::source_location& where);

// The one-line report of a context build that ended abnormally.
inline constexpr std::string_view kContextPanicReport =
    "sortivo: the generated application context panicked during its creation";

// Writes the report to standard error and ends the process with 101.
[[noreturn]] void fail_with(std::string_view report);

}  // namespace sortivo::app
