#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "assets/asset_table.h"
#include "config/app_config.h"

namespace sortivo::config {

struct Version {
  int major = 0;
  int minor = 0;
  int patch = 0;
};

// Parses "MAJOR.MINOR.PATCH"; throws std::invalid_argument otherwise.
Version parse_version(std::string_view text);

// Everything the shell needs besides its settings, built once at start.
struct AppContext {
  ProductIdentity product;
  PackageIdentity package;
  Version version;
  WindowDefinition main_window;
  AppOrigin origin;
  std::string_view policy;
  std::span<const std::uint8_t, 32 * 32 * 4> window_icon;  // RGBA
  assets::AssetTable assets;
};

// Builds the context from compiled-in data only. Throws on a defect.
AppContext build_app_context();

}  // namespace sortivo::config
