#pragma once

#include <cstdint>

#include "assets/asset_table.h"

// Emitted at build time from the front end's output and the icon list.
namespace sortivo::generated {
extern const assets::TableData k_product_assets;
extern const std::uint8_t k_product_icon[32 * 32 * 4];
}  // namespace sortivo::generated
