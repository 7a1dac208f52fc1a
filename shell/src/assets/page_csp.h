#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_table.h"

namespace sortivo::assets {

// Placeholders a page may carry where a fresh nonce belongs.
inline constexpr std::string_view kScriptNoncePlaceholder = "{{sortivo:script-nonce}}";
inline constexpr std::string_view kStyleNoncePlaceholder = "{{sortivo:style-nonce}}";

using NonceSource = std::function<std::uint64_t()>;

struct HtmlAnswer {
  std::string body;           // valid UTF-8 with nonces in place
  std::string policy_header;  // the Content-Security-Policy value
};

// Fills nonce placeholders with fresh numbers and adds them and the page's
// hashes to script-src and style-src of the configured policy.
HtmlAnswer process_html(std::string bytes, std::string_view policy_text,
                        std::span<const CspHash> hashes, const NonceSource& next_nonce);

}  // namespace sortivo::assets
