#pragma once

#include <exception>
#include <string_view>
#include <utility>

// GLib, GTK and WebKit call into our code through C frames that an exception
// must never cross. Every such callback runs its body through guard(), which
// hands an escaping exception to the program's failure handler instead.
namespace sortivo::platform {

// Reports what escaped and ends the process; never returns.
using EscapeHandler = void (*)(std::string_view what) noexcept;

// Set once at start, before the first callback can run.
void set_escape_handler(EscapeHandler handler) noexcept;

[[noreturn]] void escaped(std::string_view what) noexcept;

template <class Body>
auto guard(Body&& body) noexcept -> decltype(std::forward<Body>(body)()) {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& e) {
    escaped(e.what());
  } catch (...) {
    escaped("an exception of unknown type");
  }
}

}  // namespace sortivo::platform
