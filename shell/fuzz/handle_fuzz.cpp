// libFuzzer target: arbitrary request URLs through the request handler, on
// the fixture table (damaged entry, nonce page, invalid UTF-8 page, ...) and
// on a table without a page. Every answer is 200 or 500 and well formed.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assets/request_handler.h"
#include "assets/utf8.h"

namespace sortivo::generated {
// The table that includes the page and the one without it, matching check's has_page argument.
extern const assets::TableData k_fuzz_site_assets;
extern const assets::TableData k_fuzz_bare_assets;
}  // namespace sortivo::generated

namespace {

using namespace sortivo::assets;

// Both handlers share this origin and policy; check compares the origin header with kOrigin byte
// for byte.
constexpr std::string_view kOrigin = "sortivo://localhost";
constexpr std::string_view kPolicy =
    "default-src 'self'; connect-src 'self' https://wms.example.com; img-src 'self' data: "
    "https:; style-src 'self' 'unsafe-inline'; script-src 'self' 'unsafe-inline'";

// Aborting turns a broken expectation into a crash that libFuzzer records together with its input.
void require(bool condition) {
  if (!condition) std::abort();
}

// Finds the first header with exactly this name, case-sensitive; the pointer refers into r and is
// valid only while r lives.
const std::string* header(const Response& r, std::string_view name) {
  for (const auto& [n, v] : r.headers) {
    if (n == name) return &v;
  }
  return nullptr;
}

void check(const Response& r, bool has_page) {
  require(r.status == 200 || r.status == 500);
  const std::string* type = header(r, "Content-Type");
  require(type != nullptr && !type->empty());
  const std::string* origin = header(r, "Access-Control-Allow-Origin");
  require(origin != nullptr && *origin == kOrigin);
  if (r.status == 500) {
    // Only a table without a page can miss.
    require(!has_page);
    require(*type == "text/plain");
    // A 500 carries only the origin and type headers, with no policy.
    require(r.headers.size() == 2);
    require(std::string_view(r.body).starts_with("asset not found: "));
    // The body must already be valid UTF-8, whatever bytes the URL held.
    require(utf8_lossy(r.body) == r.body);
    return;
  }
  // A 200 lists the origin, then the type, and a policy header third only for some entries.
  require(r.headers.size() == 2 || r.headers.size() == 3);
  require(r.headers[0].first == "Access-Control-Allow-Origin");
  require(r.headers[1].first == "Content-Type");
  if (r.headers.size() == 3) {
    require(r.headers[2].first == "Content-Security-Policy");
    require(r.headers[2].second.find("script-src 'self'") != std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One counter feeds both handlers' random source, so each draw in the process gets a fresh
  // number.
  static std::uint64_t counter = 0;
  static const AssetTable site(sortivo::generated::k_fuzz_site_assets);
  static const AssetTable bare(sortivo::generated::k_fuzz_bare_assets);
  static const RequestHandler site_handler(site, kOrigin, kPolicy, [] { return ++counter; });
  static const RequestHandler bare_handler(bare, kOrigin, kPolicy, [] { return ++counter; });

  // The input is used as is: it is not NUL-terminated and need not be UTF-8.
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  check(site_handler.handle(url), true);
  // The same URL against the table without a page is the only route to a 500.
  check(bare_handler.handle(url), false);
  return 0;
}
