#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sortivo::platform::gtk {

// The development build only: checks that the front end's development server
// answers `url` with the page, so a missing or foreign server is a message on
// standard error rather than a blank window. Nothing when it does; otherwise
// what is wrong and how to start the server.
std::optional<std::string> check_dev_server(std::string_view url);

}  // namespace sortivo::platform::gtk
