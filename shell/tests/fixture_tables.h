#pragma once

#include "assets/asset_table.h"

namespace sortivo::generated {
extern const assets::TableData k_fixture_assets;  // tests/fixtures/site, "/docs" damaged
extern const assets::TableData k_bare_assets;     // tests/fixtures/bare: no "/index.html"
}  // namespace sortivo::generated
