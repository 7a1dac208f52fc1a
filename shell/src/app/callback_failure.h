#pragma once

#include <string_view>

namespace sortivo::app {

// An exception that escaped a callback from the toolkit: the internal-error
// report on standard error, then status 101 (the running shell failed).
[[noreturn]] void fail_on_escaped_exception(std::string_view what) noexcept;

}  // namespace sortivo::app
