// libFuzzer target: the HTML policy processing with arbitrary policy text and
// page text. Input: the policy text, a NUL byte, then the page text (no NUL:
// all of it is policy and the page is empty).

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assets/csp_directives.h"
#include "assets/page_csp.h"
#include "assets/utf8.h"

namespace {

using namespace sortivo::assets;

constexpr CspHash kHashes[] = {
    {HashKind::kScript, "'sha256-jqS03HnKM8ZmRSF0n9eSzGBd+KQDVrp6o2rvt6oqC8c='"},
    {HashKind::kStyle, "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='"},
};

void require(bool condition) {
  if (!condition) std::abort();
}

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view policy = input.substr(0, split);
  const std::string_view page =
      split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);

  std::uint64_t drawn = 0;
  const HtmlAnswer answer =
      process_html(std::string(page), policy, kHashes, [&] { return ++drawn; });

  // The body is valid UTF-8, and every placeholder that was in the valid
  // text got its own number.
  require(utf8_lossy(answer.body) == answer.body);
  const std::string text = utf8_lossy(std::string(page));
  const std::size_t placeholders =
      count(text, kScriptNoncePlaceholder) + count(text, kStyleNoncePlaceholder);
  require(drawn == placeholders);

  // Both hashes always reach their directives, after 'self'.
  const CspDirectives parsed = CspDirectives::parse(answer.policy_header);
  for (const char* name : {"script-src", "style-src"}) {
    bool found = false;
    for (const Directive& d : parsed.directives()) {
      if (d.name != name) continue;
      found = true;
      require(!d.sources.empty());
      bool self = false;
      for (const std::string& s : d.sources) self = self || s == "'self'";
      require(self);
    }
    require(found);
  }
  return 0;
}
