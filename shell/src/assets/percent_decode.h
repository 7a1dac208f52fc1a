#pragma once

#include <string>
#include <string_view>

namespace sortivo::assets {

// Decodes %XX escapes; a "%" not followed by two hex digits stays as it is.
// The decoded bytes are made valid UTF-8 (lossy).
std::string percent_decode(std::string_view text);

}  // namespace sortivo::assets
