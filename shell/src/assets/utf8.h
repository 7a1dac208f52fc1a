#pragma once

#include <string>
#include <string_view>

namespace sortivo::assets {

// Returns bytes as valid UTF-8: each maximal subpart of an ill-formed
// sequence becomes one U+FFFD, as the WHATWG UTF-8 decoder does.
std::string utf8_lossy(std::string bytes);

}  // namespace sortivo::assets
