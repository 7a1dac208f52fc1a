/*
 * Prepares an HTML page and its Content-Security-Policy together. process_html makes the bytes
 * valid UTF-8 and parses the configured policy. It replaces the script nonce placeholders, then
 * the style ones, with numbers from next_nonce. It adds those nonces, and the page's hashes of the
 * matching kind, to script-src and style-src before serializing the policy.
 */
#include "assets/page_csp.h"

#include <algorithm>
#include <vector>

#include "assets/csp_directives.h"
#include "assets/utf8.h"

namespace sortivo::assets {

namespace {

// Replaces every occurrence of placeholder by a fresh number, in order.
std::vector<std::uint64_t> fill_nonces(std::string& text, std::string_view placeholder,
                                       const NonceSource& next_nonce) {
  std::vector<std::uint64_t> numbers;
  std::size_t at = text.find(placeholder);
  // A page without the placeholder is left as it is, with no copy and no call to next_nonce.
  if (at == std::string::npos) return numbers;
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  while (at != std::string::npos) {
    out.append(text, copied, at - copied);
    numbers.push_back(next_nonce());
    out += std::to_string(numbers.back());
    // The search resumes after the replaced placeholder in the original text, so the inserted
    // digits are never scanned.
    copied = at + placeholder.size();
    at = text.find(placeholder, copied);
  }
  out.append(text, copied);
  text = std::move(out);
  return numbers;
}

void extend_directive(CspDirectives& policy, std::string_view name,
                      const std::vector<std::uint64_t>& nonces, std::span<const CspHash> hashes,
                      HashKind kind) {
  const bool has_hash =
      std::any_of(hashes.begin(), hashes.end(), [&](const CspHash& h) { return h.kind == kind; });
  // A directive is touched only when there is something to add. For example, nonces 7 and 9 add
  // 'self' if it is absent, then 'nonce-7' and 'nonce-9', then the hashes of this kind.
  if (nonces.empty() && !has_hash) return;
  auto& sources = policy.directive(name).sources;
  if (std::find(sources.begin(), sources.end(), "'self'") == sources.end()) {
    sources.emplace_back("'self'");
  }
  for (std::uint64_t n : nonces) sources.push_back("'nonce-" + std::to_string(n) + "'");
  for (const CspHash& h : hashes) {
    if (h.kind == kind) sources.emplace_back(h.source);
  }
}

}  // namespace

HtmlAnswer process_html(std::string bytes, std::string_view policy_text,
                        std::span<const CspHash> hashes, const NonceSource& next_nonce) {
  std::string text = utf8_lossy(std::move(bytes));
  CspDirectives policy = CspDirectives::parse(policy_text);
  const auto script_nonces = fill_nonces(text, kScriptNoncePlaceholder, next_nonce);
  extend_directive(policy, "script-src", script_nonces, hashes, HashKind::kScript);
  const auto style_nonces = fill_nonces(text, kStyleNoncePlaceholder, next_nonce);
  extend_directive(policy, "style-src", style_nonces, hashes, HashKind::kStyle);
  return HtmlAnswer{std::move(text), policy.serialize()};
}

}  // namespace sortivo::assets
