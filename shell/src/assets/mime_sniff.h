#pragma once

#include <optional>
#include <string_view>

namespace sortivo::assets {

// Identifies content by its leading signature: the HTML patterns and the
// image, audio/video, font and archive pattern tables of the WHATWG MIME
// Sniffing Standard. Nothing when no pattern matches.
std::optional<std::string_view> sniff_mime(std::string_view content);

}  // namespace sortivo::assets
