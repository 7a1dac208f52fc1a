/*
 * Turns a URL on the application origin into a Response. The path is looked up in the asset table,
 * and HTML pages go through process_html to get nonces and their policy. Every answer carries
 * Access-Control-Allow-Origin for the origin.
 */
#include "assets/request_handler.h"

#include "assets/asset_lookup.h"
#include "assets/mime_type.h"

namespace sortivo::assets {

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
  if (found.key.ends_with(".html")) {
    const auto hashes = table_.csp_hashes(found.key);
    HtmlAnswer html = process_html(std::move(found.bytes), policy_, hashes, nonces_);
    // The type is sniffed from the processed body, because found.bytes was moved into
    // process_html.
    response.headers.emplace_back("Content-Type", mime_type(found.request_name, html.body));
    response.headers.emplace_back("Content-Security-Policy", std::move(html.policy_header));
    response.body = std::move(html.body);
  } else {
    // Content-Type is computed here, before the move below empties found.bytes.
    response.headers.emplace_back("Content-Type", mime_type(found.request_name, found.bytes));
    response.body = std::move(found.bytes);
  }
  return response;
}

}  // namespace sortivo::assets
