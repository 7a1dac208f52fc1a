/*
 * Checks the text steps the request lookup is built from: lossy UTF-8 repair, percent-decoding,
 * cutting a URL down to its path, and turning that path into a table name.
 */
#include <gtest/gtest.h>

#include "assets/asset_lookup.h"
#include "assets/percent_decode.h"
#include "assets/utf8.h"

namespace sortivo::assets {
namespace {

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

// n copies of the replacement character, for building expected outputs.
std::string r(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kFffd;
  return s;
}

// A valid start cut short counts as one subpart; bytes no well-formed sequence can continue, as in
// overlong, surrogate or beyond-U+10FFFF forms, are replaced one each.
TEST(Utf8Lossy, ReplacesEachMaximalSubpartOnce) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain ascii", "plain ascii"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xF0\x9F\x93\xA6", "\xF0\x9F\x93\xA6"},
      {"\xFF", r(1)},
      {"a\x80"
       "b",
       "a" + r(1) + "b"},
      // A truncated three-byte sequence is one maximal subpart.
      {"\xE2\x82", r(1)},
      {"\xE2\x82x", r(1) + "x"},
      // Overlong and surrogate forms: each byte stands alone.
      {"\xC0\xAF", r(2)},
      {"\xE0\x80\xAF", r(3)},
      {"\xED\xA0\x80", r(3)},
      {"\xF4\x90\x80\x80", r(4)},
      // Unicode's own example: 61 F1 80 80 E1 80 C2 62 80 63 80 BF 64.
      {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       "a" + r(1) + r(1) + r(1) + "b" + r(1) + "c" + r(2) + "d"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(utf8_lossy(in), out) << in;
}

// Malformed escapes stay literal and decoded bytes then pass the UTF-8 repair, so %FF%FE gives two
// replacement characters, while %00 yields a real NUL byte.
TEST(PercentDecode, DecodesEscapesAndKeepsMalformedOnes) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"/logo%2Ds.jpg", "/logo-s.jpg"},
      {"%41%62", "Ab"},
      {"%", "%"},
      {"%4", "%4"},
      {"%zz%4g", "%zz%4g"},
      {"100%", "100%"},
      {"%C3%A9", "\xC3\xA9"},
      {"%FF%FE", r(2)},
      {"%E2%82", r(1)},
      {"%00", std::string(1, '\0')},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(percent_decode(in), out) << in;
}

// The path ends at whichever of ? or # comes first; the bare origin, another origin or an empty
// URL gives an empty path.
TEST(RequestPath, CutsQueryFragmentAndOrigin) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"sortivo://localhost", ""},
      {"sortivo://localhost/", "/"},
      {"sortivo://localhost/a?b#c", "/a"},
      {"sortivo://localhost/a#b?c", "/a"},
      {"sortivo://localhost?x=/y", ""},
      {"sortivo://other/a", ""},
      {"", ""},
  };
  for (const auto& [url, path] : cases) {
    EXPECT_EQ(path_from_url(url, "sortivo://localhost"), path) << url;
  }
}

// Slashes are dropped before decoding, so '/%2F' keeps its decoded slash, and '//' leaves an empty
// name rather than index.html.
TEST(RequestName, DropsOneSlashEachSide) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "index.html"},     {"/", "index.html"},  {"//", ""},
      {"/grade", "grade"},    {"/grade/", "grade"}, {"//logo-s.jpg", "/logo-s.jpg"},
      {"/assets/", "assets"}, {"/%2F", "/"},        {"/a%2Fb", "a/b"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(request_name(path), name) << path;
}

}  // namespace
}  // namespace sortivo::assets
