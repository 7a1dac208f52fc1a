/*
 * Tests sniff_mime, which names a type from a content's leading bytes or gives nothing, and
 * mime_type, which combines that sniffing with a table of file extensions. In mime_type the
 * sniffed content wins over the extension, except for ".svg". A name with no extension, an unknown
 * last extension or a trailing dot falls back to text/html.
 */
#include <gtest/gtest.h>

#include "assets/mime_sniff.h"
#include "assets/mime_type.h"

namespace sortivo::assets {
namespace {

using namespace std::string_view_literals;

TEST(MimeSniff, RecognisesSignatures) {
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"<!doctype html><html>", "text/html"},
      {"  \n<HTML>", "text/html"},
      {"<!-- c --><p>", "text/html"},
      {"<p>x", "text/html"},
      {"<pre>x", std::nullopt},  // "<P" must end at a space or ">"
      {"<html", std::nullopt},   // nothing after the tag name
      {"\xFF\xD8\xFF\xE0"sv, "image/jpeg"},
      {"\x89PNG\r\n\x1A\n...."sv, "image/png"},
      {"GIF89a", "image/gif"},
      {"RIFF\x10\x00\x00\x00WEBPVP8 "sv, "image/webp"},
      {"\x00\x00\x01\x00\x01\x00"sv, "image/x-icon"},
      {"wOF2....", "font/woff2"},
      {"PK\x03\x04"sv, "application/zip"},
      {"\x1F\x8B\x08\x00"sv, "application/x-gzip"},
      {"\x00\x00\x00\x18"
       "ftypmp42\x00\x00\x00\x00"
       "isommp42"sv,
       "video/mp4"},
      {"console.log(1)", std::nullopt},
      {"body{}", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [content, mime] : cases) {
    EXPECT_EQ(sniff_mime(content), mime) << content;
  }
}

TEST(MimeType, ExtensionTableAndItsPrecedence) {
  // Each case lists a file name, its content and the expected type.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"assets/index.js", "export{}", "text/javascript"},
      {"a.mjs", "x", "text/javascript"},
      {"a.css", "x", "text/css"},
      {"a.less", "x", "text/css"},
      {"a.csv", "x", "text/csv"},
      {"favicon.ico", "x", "image/vnd.microsoft.icon"},
      {"a.json", "{}", "application/json"},
      {"a.jsonld", "{}", "application/ld+json"},
      {"a.bin", "x", "application/octet-stream"},
      {"a.rtf", "x", "application/rtf"},
      {"a.txt", "x", "text/plain"},
      {"grade", "x", "text/html"},
      {"archive.tar.unknown", "x", "text/html"},
      {"trailing.", "x", "text/html"},
      // Content first: a JPEG under a text name, a page under a script name.
      {"photo.txt", "\xFF\xD8\xFF\xE0", "image/jpeg"},
      {"assets/missing.js", "<!doctype html>", "text/html"},
      // ".svg" is never sniffed.
      {"icon.svg", "<!-- x --><svg/>", "image/svg+xml"},
  };
  for (const auto& [name, content, mime] : cases) {
    EXPECT_EQ(mime_type(name, content), mime) << name;
  }
}

}  // namespace
}  // namespace sortivo::assets
