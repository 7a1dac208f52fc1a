#pragma once

#include <span>
#include <string>
#include <string_view>

// Which addresses the main window may show. Plain C++ so the rules can be
// tested without a display.
namespace sortivo::platform {

enum class Navigation {
  allow,         // an address on one of the app's origins
  open_outside,  // an http(s) link the user activated: the desktop's browser
  refuse,
};

struct NavigationRequest {
  std::string_view uri;
  bool user_activated_link = false;  // a click or Enter on a link
};

// "scheme://host[:port]" of uri, lower-cased scheme and host; empty when uri
// has no authority or carries user information.
std::string origin_of(std::string_view uri);

Navigation judge_navigation(const NavigationRequest& request,
                            std::span<const std::string_view> app_origins);

}  // namespace sortivo::platform
