#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace sortivo::assets {

// Expands a complete Brotli stream. A truncated or corrupt stream, or bytes
// after the end of the stream, give nothing. expected_size (the size the
// generator recorded) sizes the result once; a wrong value costs only speed.
std::optional<std::string> brotli_expand(std::span<const std::uint8_t> stored,
                                         std::size_t expected_size = 0);

}  // namespace sortivo::assets
