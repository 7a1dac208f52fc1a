/*
 * Maps a request path to stored content: the path becomes a request name, and that name is tried
 * against the table with fallbacks until one entry expands.
 */
#include "assets/asset_lookup.h"

#include "assets/brotli_expand.h"
#include "assets/percent_decode.h"

namespace sortivo::assets {

std::string_view path_from_url(std::string_view url, std::string_view origin) {
  // Query and fragment go first, so "<origin>/grade?x=1#top" gives "/grade".
  url = url.substr(0, url.find_first_of("?#"));
  if (!url.starts_with(origin)) return {};
  return url.substr(origin.size());
}

std::string request_name(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percent_decode(path);
  // An empty name, from "" or "/", becomes the page itself.
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

LookupResult lookup(const AssetTable& table, std::string_view path) {
  LookupResult result;
  result.request_name = request_name(path);
  const std::string_view name = result.request_name;

  std::string key;
  key.reserve(name.size() + 12);
  if (!name.starts_with('/')) key = "/";
  key += name;
  const std::size_t base = key.size();

  // A missing or damaged entry returns false and leaves result untouched, so the next candidate is
  // tried.
  const auto take = [&](std::string_view candidate) {
    const StoredAsset* entry = table.find(candidate);
    if (entry == nullptr) return false;
    auto bytes = brotli_expand(entry->brotli);
    if (!bytes) return false;
    result.found = true;
    result.key = entry->key;
    result.bytes = std::move(*bytes);
    return true;
  };
  if (take(key)) return result;
  key += ".html";
  if (take(key)) return result;
  // Cuts ".html" back off so the third candidate builds on the plain name: "/grade" becomes
  // "/grade/index.html".
  key.resize(base);
  key += "/index.html";
  if (take(key)) return result;
  // The last fallback decides the answer; if it also fails, found stays false and only
  // request_name is set.
  take("/index.html");
  return result;
}

}  // namespace sortivo::assets
