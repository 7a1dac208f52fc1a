#pragma once

#include <string>
#include <string_view>

#include "assets/asset_table.h"

namespace sortivo::assets {

// The path of a request URL: cut at the first "?" or "#", then whatever
// follows the origin text; empty when the URL is not on that origin.
std::string_view path_from_url(std::string_view url, std::string_view origin);

// The request name of a path: one trailing "/" dropped, percent-decoded,
// "index.html" when empty, else without one leading "/".
std::string request_name(std::string_view path);

struct LookupResult {
  bool found = false;
  std::string request_name;
  std::string_view key;  // the matched key; points into the table
  std::string bytes;     // expanded content
};

// Tries name, name + ".html", name + "/index.html" and "/index.html"; a
// damaged entry counts as absent.
LookupResult lookup(const AssetTable& table, std::string_view path);

}  // namespace sortivo::assets
