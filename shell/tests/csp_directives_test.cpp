/*
 * Tests CspDirectives parsing and serialising, and that the configured policy already survives
 * that round trip unchanged. It also tests process_html, which replaces the nonce placeholder in a
 * page and adds 'self', nonces and hashes to the policy header's script and style directives. The
 * nonce comes from a counter the test supplies, so the expected text is fixed.
 */
#include "assets/csp_directives.h"

#include <gtest/gtest.h>

#include "assets/page_csp.h"
#include "config/configured_csp.h"

namespace sortivo::assets {
namespace {

TEST(CspDirectives, ParsesAndSerialises) {
  // Serialising joins the directives with "; ", collapses whitespace and drops empty ones. A
  // repeated name keeps the first one's position: "a x; b y; a z w" gives "a z w; b y".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"default-src 'self'", "default-src 'self'"},
      {"  a x ;b  y;; ", "a x; b y"},
      // A later directive of the same name replaces the earlier one.
      {"a x; b y; a z w", "a z w; b y"},
      {"upgrade-insecure-requests", "upgrade-insecure-requests"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(CspDirectives::parse(in).serialize(), out) << in;
}

TEST(CspDirectives, ConfiguredTextHasItsFiveDirectivesInOrder) {
  // The text is pinned exactly. The round trip that follows proves it is already in the form
  // serialize produces.
  EXPECT_STREQ(config::kContentSecurityPolicy,
               "default-src 'self'; connect-src 'self' https://wms.example.com; img-src 'self' "
               "data: https:; style-src 'self' 'unsafe-inline'; script-src 'self' "
               "'unsafe-inline'");
  EXPECT_EQ(CspDirectives::parse(config::kContentSecurityPolicy).serialize(),
            config::kContentSecurityPolicy);
}

// The placeholder becomes the counter's first value, 1. script-src is created with 'self',
// 'nonce-1' and the script hash, in that order. style-src gets only 'self' and the style hash, and
// default-src stays as given.
TEST(HtmlPolicy, AddsSelfOnceThenNoncesThenHashes) {
  const CspHash hashes[] = {{HashKind::kScript, "'sha256-s'"}, {HashKind::kStyle, "'sha256-t'"}};
  // n counts nonce requests; one placeholder in the body means one request, giving 1.
  std::uint64_t n = 0;
  const HtmlAnswer answer = process_html("<script nonce=\"{{sortivo:script-nonce}}\">",
                                         "default-src 'none'", hashes, [&] { return ++n; });
  EXPECT_EQ(answer.body, "<script nonce=\"1\">");
  EXPECT_EQ(answer.policy_header,
            "default-src 'none'; script-src 'self' 'nonce-1' 'sha256-s'; style-src 'self' "
            "'sha256-t'");
}

// With no placeholder and no hashes, neither the body nor the policy header changes.
TEST(HtmlPolicy, LeavesDirectivesAloneWithoutNoncesOrHashes) {
  const HtmlAnswer answer =
      process_html("<p>", "script-src 'unsafe-inline'", {}, [] { return std::uint64_t{7}; });
  EXPECT_EQ(answer.policy_header, "script-src 'unsafe-inline'");
  EXPECT_EQ(answer.body, "<p>");
}

}  // namespace
}  // namespace sortivo::assets
