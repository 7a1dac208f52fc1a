#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace sortivo::assets {

// Expands a complete Brotli stream. A truncated or corrupt stream, or bytes
// after the end of the stream, give nothing.
std::optional<std::string> brotli_expand(std::span<const std::uint8_t> stored);

}  // namespace sortivo::assets
