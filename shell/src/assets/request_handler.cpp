#include "assets/request_handler.h"

#include "assets/asset_lookup.h"
#include "assets/mime_type.h"
#include "assets/utf8.h"

namespace sortivo::assets {

namespace {
bool is_page(std::string_view key) { return key.ends_with(".html"); }
}  // namespace

RequestHandler::RequestHandler(const AssetTable& table, std::string_view origin,
                               std::string_view policy, NonceSource nonces)
    : table_(table), origin_(origin), policy_(policy), nonces_(std::move(nonces)) {
  page_policies_.reserve(table_.entries().size());
  for (const StoredAsset& entry : table_.entries()) {
    if (!is_page(entry.key)) {
      page_policies_.emplace_back();
      continue;
    }
    // A text without placeholders draws no nonce.
    const auto hashes = table_.csp_hashes(entry.key);
    page_policies_.push_back(process_html({}, policy_, hashes, nonces_).policy_header);
  }
}

Response RequestHandler::handle(std::string_view url) const {
  LookupResult found = lookup(table_, path_from_url(url, origin_));
  Response response;
  if (!found.found) {
    response.status = 500;
    response.headers.reserve(2);
    response.headers.emplace_back("Content-Type", "text/plain");
    response.headers.emplace_back("Access-Control-Allow-Origin", origin_);
    response.body = "asset not found: " + found.request_name;
    return response;
  }

  response.headers.reserve(3);
  response.headers.emplace_back("Access-Control-Allow-Origin", origin_);
  if (!is_page(found.key)) {
    response.headers.emplace_back("Content-Type", mime_type(found.request_name, found.bytes));
    response.body = std::move(found.bytes);
    return response;
  }

  std::string policy_header;
  std::string text = utf8_lossy(std::move(found.bytes));
  if (text.find(kScriptNoncePlaceholder) == std::string::npos &&
      text.find(kStyleNoncePlaceholder) == std::string::npos) {
    // No fresh nonce needed: the header made for this entry is the answer.
    policy_header = page_policies_[static_cast<std::size_t>(found.entry - table_.entries().data())];
  } else {
    HtmlAnswer html = process_html(std::move(text), policy_, table_.csp_hashes(found.key), nonces_);
    text = std::move(html.body);
    policy_header = std::move(html.policy_header);
  }
  response.headers.emplace_back("Content-Type", mime_type(found.request_name, text));
  response.headers.emplace_back("Content-Security-Policy", std::move(policy_header));
  response.body = std::move(text);
  return response;
}

}  // namespace sortivo::assets
