// Every serving rule from request URL to response, on fixture tables built by
// the same generator as the product's.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "assets/request_handler.h"
#include "fixture_tables.h"

namespace sortivo::assets {
namespace {

// The handler's own origin: URLs on other origins are answered with the root page, and this exact
// text comes back as the Access-Control-Allow-Origin value.
constexpr std::string_view kOrigin = "sortivo://localhost";
// Base policy for pages: page answers carry it with the page's script hash and any nonces appended
// after the matching directive, as the policy tests below spell out.
constexpr std::string_view kPolicy =
    "default-src 'self'; connect-src 'self' https://wms.example.com; img-src 'self' data: "
    "https:; style-src 'self' 'unsafe-inline'; script-src 'self' 'unsafe-inline'";

// Reads a fixture in binary mode so its bytes can be compared exactly with a response body.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(SORTIVO_FIXTURE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

// Returns the first header whose name matches exactly, case included, or nullptr; the pointer
// refers into r.headers and is valid only while r lives.
const std::string* header(const Response& r, std::string_view name) {
  for (const auto& [n, v] : r.headers) {
    if (n == name) return &v;
  }
  return nullptr;
}

// Builds a fresh table and handler for each request. The nonce counter is static, so numbers keep
// rising across every call in the test binary; tests that check exact nonce values build their own
// handler instead.
Response serve(const TableData& data, std::string_view url) {
  static std::uint64_t counter = 0;
  const AssetTable table(data);
  const RequestHandler handler(table, kOrigin, kPolicy, [] { return ++counter; });
  return handler.handle(url);
}

// One serving rule: the URL asked for, the fixture whose bytes the body must equal, the expected
// Content-Type, and whether a Content-Security-Policy header is expected.
struct Case {
  std::string_view url;
  std::string_view file;  // fixture whose bytes form the body
  std::string_view mime;
  bool policy;
};

// Lets gtest name a failing case by its URL.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.url; }

class ServingTest : public testing::TestWithParam<Case> {};

TEST_P(ServingTest, AnswersWithTheRightFileTypeAndPolicy) {
  const Case& c = GetParam();
  const Response r = serve(generated::k_fixture_assets, c.url);
  EXPECT_EQ(r.status, 200);
  ASSERT_NE(header(r, "Content-Type"), nullptr);
  EXPECT_EQ(*header(r, "Content-Type"), c.mime);
  // Only the presence of the policy is compared here; its text is checked in
  // PagePolicyCarriesTheScriptHash.
  EXPECT_EQ(header(r, "Content-Security-Policy") != nullptr, c.policy);
  EXPECT_EQ(r.body, fixture(std::string(c.file)));
}

// Some rows trace the lookup: '/guide/' loses one trailing slash to become the name 'guide', which
// is no key, so 'guide/index.html' answers, while '/guide//' keeps a slash and falls back to the
// page. '%FF.txt' decodes to a replacement character before lookup. 'notes.unknownext' is labelled
// text/html yet carries no policy, so the policy header does not follow the Content-Type alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, ServingTest,
    testing::Values(
        // The root, with and without a slash, and a deep link with a query.
        Case{"sortivo://localhost", "index.html", "text/html", true},
        Case{"sortivo://localhost/", "index.html", "text/html", true},
        Case{"sortivo://localhost/grade?bxid=BX-2026-00147", "index.html", "text/html", true},
        // Query and fragment play no part.
        Case{"sortivo://localhost/assets/app.js?v=2", "assets/app.js", "text/javascript", false},
        Case{"sortivo://localhost/logo.jpg#top", "logo.jpg", "image/jpeg", false},
        Case{"sortivo://localhost/assets/app.css#a?b", "assets/app.css", "text/css", false},
        // The ".html" and "/index.html" attempts.
        Case{"sortivo://localhost/index", "index.html", "text/html", true},
        Case{"sortivo://localhost/guide", "guide/index.html", "text/html", true},
        Case{"sortivo://localhost/guide/", "guide/index.html", "text/html", true},
        // Only one trailing slash is dropped; "/assets" names nothing.
        Case{"sortivo://localhost/assets/", "index.html", "text/html", true},
        Case{"sortivo://localhost/guide//", "index.html", "text/html", true},
        // Percent-decoding, including UTF-8 and an invalid byte.
        Case{"sortivo://localhost/logo%2Ejpg", "logo.jpg", "image/jpeg", false},
        Case{"sortivo://localhost/caf%C3%A9.txt", "café.txt", "text/plain", false},
        Case{"sortivo://localhost/%FF.txt", "\xEF\xBF\xBD.txt", "text/plain", false},
        Case{"sortivo://localhost/a%20b.txt", "a b.txt", "text/plain", false},
        Case{"sortivo://localhost/%zz", "index.html", "text/html", true},
        // One leading slash is removed from the name, the key gets it back.
        Case{"sortivo://localhost//logo.jpg", "logo.jpg", "image/jpeg", false},
        // Keys are case-sensitive: the final fallback answers.
        Case{"sortivo://localhost/Index.html", "index.html", "text/html", true},
        // A missing script gets the page, recognised as HTML.
        Case{"sortivo://localhost/assets/missing.js", "index.html", "text/html", true},
        // Another origin on the scheme is a request for the root.
        Case{"sortivo://elsewhere/logo.jpg", "index.html", "text/html", true},
        Case{"https://example.com/logo.jpg", "index.html", "text/html", true},
        // The damaged "/docs" counts as absent: "/docs.html" answers.
        Case{"sortivo://localhost/docs", "docs.html", "text/html", true},
        // Content beats the name, except for ".svg"; unknown names are HTML.
        Case{"sortivo://localhost/photo.txt", "photo.txt", "image/jpeg", false},
        Case{"sortivo://localhost/icon.svg", "icon.svg", "image/svg+xml", false},
        Case{"sortivo://localhost/notes.unknownext", "notes.unknownext", "text/html", false}));

// Every answer starts with Access-Control-Allow-Origin then Content-Type; only the page adds
// Content-Security-Policy as a third header.
TEST(Serving, HeadersComeInOrder) {
  const Response page = serve(generated::k_fixture_assets, "sortivo://localhost/");
  ASSERT_EQ(page.headers.size(), 3u);
  EXPECT_EQ(page.headers[0].first, "Access-Control-Allow-Origin");
  EXPECT_EQ(page.headers[0].second, kOrigin);
  EXPECT_EQ(page.headers[1].first, "Content-Type");
  EXPECT_EQ(page.headers[2].first, "Content-Security-Policy");

  const Response script = serve(generated::k_fixture_assets, "sortivo://localhost/assets/app.js");
  ASSERT_EQ(script.headers.size(), 2u);
  EXPECT_EQ(script.headers[0].first, "Access-Control-Allow-Origin");
  EXPECT_EQ(script.headers[1].first, "Content-Type");
}

TEST(Serving, PagePolicyCarriesTheScriptHash) {
  const Response r = serve(generated::k_fixture_assets, "sortivo://localhost/grade");
  const std::string* csp = header(r, "Content-Security-Policy");
  ASSERT_NE(csp, nullptr);
  // The hash is read from the same table, so the expected policy follows whatever script the
  // fixtures hold.
  const std::string hash =
      AssetTable(generated::k_fixture_assets).csp_hashes("/index.html")[0].source.data();
  // 53 characters: 8 for 'sha256- with its opening quote, 44 for the Base64 of a 32-byte SHA-256
  // digest, and 1 for the closing quote.
  EXPECT_EQ(hash.size(), 53u);
  EXPECT_EQ(*csp,
            "default-src 'self'; connect-src 'self' https://wms.example.com; img-src 'self' "
            "data: https:; style-src 'self' 'unsafe-inline'; script-src 'self' 'unsafe-inline' " +
                hash);
}

// Each bad byte or maximal bad subpart in the page becomes one replacement character, and the
// repaired page still gets its policy.
TEST(Serving, InvalidUtf8InAPageBecomesReplacementCharacters) {
  const Response r = serve(generated::k_fixture_assets, "sortivo://localhost/broken-text.html");
  EXPECT_EQ(r.body,
            "<html><body>bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD end</body></html>\n");
  EXPECT_NE(header(r, "Content-Security-Policy"), nullptr);
}

TEST(Serving, NoncePlaceholdersGetFreshNumbers) {
  const AssetTable table(generated::k_fixture_assets);
  // The handler's callback pre-increments, so starting at 41 the first nonce drawn is 42.
  std::uint64_t next = 41;
  const RequestHandler handler(table, kOrigin, kPolicy, [&] { return ++next; });
  const Response r = handler.handle("sortivo://localhost/nonce.html");
  // Placeholders are numbered in document order: the two scripts take 42 and 43, the style element
  // 44.
  EXPECT_EQ(r.body,
            "<html><head><script nonce=\"42\"></script><script nonce=\"43\"></script>"
            "<style nonce=\"44\"></style></head></html>\n");
  const std::string csp = *header(r, "Content-Security-Policy");
  const std::string hash(table.csp_hashes("/nonce.html")[0].source);
  // Script nonces go into script-src ahead of the page's hash; the style nonce goes into
  // style-src.
  EXPECT_NE(csp.find("script-src 'self' 'unsafe-inline' 'nonce-42' 'nonce-43' " + hash),
            std::string::npos)
      << csp;
  EXPECT_NE(csp.find("style-src 'self' 'unsafe-inline' 'nonce-44'"), std::string::npos) << csp;

  // Every answer draws new numbers.
  const Response again = handler.handle("sortivo://localhost/nonce.html");
  // The second answer continues from 45, so no nonce is reused between answers.
  EXPECT_NE(again.body.find("nonce=\"45\""), std::string::npos);
}

// The bare table lacks index.html, so even the final fallback fails: status 500, with Content-Type
// ahead of Access-Control-Allow-Origin, the reverse of a 200 answer.
TEST(Serving, TableWithoutAPageAnswers500) {
  const Response r = serve(generated::k_bare_assets, "sortivo://localhost/missing/");
  EXPECT_EQ(r.status, 500);
  ASSERT_EQ(r.headers.size(), 2u);
  EXPECT_EQ(r.headers[0].first, "Content-Type");
  EXPECT_EQ(r.headers[0].second, "text/plain");
  EXPECT_EQ(r.headers[1].first, "Access-Control-Allow-Origin");
  // The body names the request name, not the URL: '/missing/' loses one slash on each side.
  EXPECT_EQ(r.body, "asset not found: missing");

  // The root's name is index.html, which this table does not hold.
  EXPECT_EQ(serve(generated::k_bare_assets, "sortivo://localhost").body,
            "asset not found: index.html");
  // A file the bare table does hold is still served normally.
  EXPECT_EQ(serve(generated::k_bare_assets, "sortivo://localhost/note.txt").status, 200);
}

TEST(AssetTableLookup, FindsEveryKeyAndNothingElse) {
  const AssetTable table(generated::k_fixture_assets);
  for (const StoredAsset& entry : table.entries()) {
    // find returns the table's own entry, so pointer identity is compared.
    EXPECT_EQ(table.find(entry.key), &entry) << entry.key;
  }
  // Keys keep their leading slash and exact case; a missing slash, other case or added trailing
  // slash matches nothing.
  for (std::string_view absent : {"", "/", "index.html", "/INDEX.HTML", "/logo.jpg/", "/x"}) {
    EXPECT_EQ(table.find(absent), nullptr) << absent;
  }
  // get also expands the stored bytes and yields nothing for the damaged entry, which is why the
  // serving rules treat '/docs' as absent.
  EXPECT_EQ(table.get("/docs"), std::nullopt);  // damaged
  EXPECT_EQ(table.get("/docs.html"), fixture("docs.html"));
}

}  // namespace
}  // namespace sortivo::assets
