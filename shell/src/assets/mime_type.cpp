/*
 * Picks a Content-Type for an asset. mime_type tries the content's signature first and falls back
 * to mime_for_extension, which looks the name's extension up in a fixed table and answers
 * text/html for anything not listed.
 */
#include "assets/mime_type.h"

#include <utility>

#include "assets/mime_sniff.h"

namespace sortivo::assets {

namespace {
constexpr std::pair<std::string_view, std::string_view> kByExtension[] = {
    {"bin", "application/octet-stream"},
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};
}  // namespace

std::string_view mime_for_extension(std::string_view request_name) {
  // With no dot the whole name is compared as the extension. "app.min.js" gives "js" and
  // text/javascript, while "logo.png" and "about" both end at text/html.
  const std::size_t dot = request_name.rfind('.');
  const std::string_view extension =
      dot == std::string_view::npos ? request_name : request_name.substr(dot + 1);
  for (const auto& [ext, mime] : kByExtension) {
    if (ext == extension) return mime;
  }
  return "text/html";
}

std::string_view mime_type(std::string_view request_name, std::string_view content) {
  // Names ending in ".svg" skip sniffing and take image/svg+xml from the table. A sniffed
  // text/plain is passed over so that the extension decides.
  if (!request_name.ends_with(".svg")) {
    if (const auto sniffed = sniff_mime(content); sniffed && *sniffed != "text/plain") {
      return *sniffed;
    }
  }
  return mime_for_extension(request_name);
}

}  // namespace sortivo::assets
