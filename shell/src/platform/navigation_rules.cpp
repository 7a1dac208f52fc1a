/*
 * Works out a normalised origin for a URI and decides where a navigation may go. origin_of keeps
 * only the scheme and authority, and lower-cases both. It gives an empty string when the scheme is
 * malformed, the authority is empty or the authority carries user information. judge_navigation
 * compares that origin exactly with the app's origins. Otherwise it sends a user-activated http(s)
 * link to open outside and refuses everything else.
 */
#include "platform/navigation_rules.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sortivo::platform {

namespace {

// Each byte goes through unsigned char before std::tolower, because passing a negative char is
// undefined. The copy leaves the caller's view untouched.
std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A scheme must start with a letter, and the rest may be letters, digits, '+', '-' or '.'. So
// "sortivo" passes, while "" or "1x" fails and makes origin_of return empty.
bool valid_scheme(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
  return std::ranges::all_of(
      scheme, [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

}  // namespace

std::string origin_of(std::string_view uri) {
  const auto separator = uri.find("://");
  if (separator == std::string_view::npos) return {};
  const std::string_view scheme = uri.substr(0, separator);
  if (!valid_scheme(scheme)) return {};
  // The authority starts just past the three characters of "://".
  std::string_view authority = uri.substr(separator + 3);
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  // "sortivo://localhost@elsewhere" names elsewhere.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
  return lower(scheme) + "://" + lower(authority);
}

Navigation judge_navigation(const NavigationRequest& request,
                            std::span<const std::string_view> app_origins) {
  // An empty origin matches nothing, so schemes without "://" such as "about:" or "data:" fall
  // through to refuse.
  const std::string origin = origin_of(request.uri);
  if (!origin.empty() &&
      std::ranges::any_of(app_origins, [&](std::string_view app) { return origin == app; })) {
    return Navigation::allow;
  }
  if (request.user_activated_link && !origin.empty() &&
      (origin.starts_with("http://") || origin.starts_with("https://"))) {
    return Navigation::open_outside;
  }
  return Navigation::refuse;
}

}  // namespace sortivo::platform
