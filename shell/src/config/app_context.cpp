/*
 * Assembles the compiled-in configuration into one AppContext, parsing the product's version
 * string on the way.
 */
#include "config/app_context.h"

#include <charconv>
#include <stdexcept>

#include "config/configured_csp.h"
#include "config/embedded.h"

namespace sortivo::config {

Version parse_version(std::string_view text) {
  int parts[3] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  // Each part needs at least one digit, and the first two need a following ".". "1.0.0" gives {1,
  // 0, 0}, while "1.0", "1.0.0-rc" and "1..0" all throw.
  for (int i = 0; i < 3; ++i) {
    const auto [next, error] = std::from_chars(at, end, parts[i]);
    if (error != std::errc{} || next == at) throw std::invalid_argument("bad version");
    at = next;
    if (i < 2) {
      if (at == end || *at != '.') throw std::invalid_argument("bad version");
      ++at;
    }
  }
  if (at != end) throw std::invalid_argument("bad version");
  return Version{parts[0], parts[1], parts[2]};
}

AppContext build_app_context() {
  // A malformed version in kProduct throws here, at start.
  return AppContext{
      .product = kProduct,
      .package = kPackage,
      .version = parse_version(kProduct.version),
      .main_window = kMainWindow,
      .origin = kAppOrigin,
      .policy = kContentSecurityPolicy,
      .window_icon = std::span<const std::uint8_t, 32 * 32 * 4>(generated::k_product_icon, 4096),
      .assets = assets::AssetTable(generated::k_product_assets),
  };
}

}  // namespace sortivo::config
