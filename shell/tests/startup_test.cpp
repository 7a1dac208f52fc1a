/*
 * Checks the startup pieces beneath the window: the builder runs the context factory on a separate
 * named thread with an 8 MiB stack, the compiled-in configuration and assets hold the expected
 * product values, version strings parse strictly, and the internal-error report has a fixed shape
 * that the process tests also search for.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "app/context_thread.h"
#include "app/failure_report.h"
#include "config/app_context.h"

namespace sortivo {
namespace {

TEST(ContextThread, BuildsOnANamedThreadWithAnEightMebibyteStack) {
  std::size_t stack = 0;
  // Sixteen bytes is the Linux limit for a thread name, terminating NUL included.
  char name[16] = {};
  pthread_t builder_thread{};
  const auto built = app::build_on_context_thread([&] {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    pthread_getname_np(pthread_self(), name, sizeof name);
    builder_thread = pthread_self();
    return config::build_app_context();
  });
  ASSERT_NE(built.context, nullptr);
  EXPECT_EQ(built.start_error, 0);
  // 8 * 1024 * 1024 = 8388608 bytes, the same size the thread-failure shim matches to refuse
  // creation.
  EXPECT_EQ(stack, 8u * 1024 * 1024);
  EXPECT_STREQ(name, app::kContextThreadName);
  EXPECT_FALSE(pthread_equal(builder_thread, pthread_self()));
}

TEST(ContextThread, AnAbnormalEndGivesNoContextAndNoStartError) {
  // The exception does not reach the caller; it shows only as a null context with start_error left
  // at 0.
  const auto built = app::build_on_context_thread(
      []() -> config::AppContext { throw std::runtime_error("defect"); });
  EXPECT_EQ(built.context, nullptr);
  EXPECT_EQ(built.start_error, 0);
}

TEST(AppContext, HoldsTheCompiledInConfiguration) {
  const config::AppContext context = config::build_app_context();
  EXPECT_EQ(context.product.name, "Sortivo");
  EXPECT_EQ(context.version.major, 1);
  EXPECT_EQ(context.version.minor, 0);
  EXPECT_EQ(context.version.patch, 0);
  EXPECT_EQ(context.package.description, "Sortivo - Inventory Grading System");
  EXPECT_EQ(context.main_window.title, "Sortivo | Wexworks");
  EXPECT_EQ(context.main_window.width, 1280);
  EXPECT_EQ(context.main_window.min_height, 600);
  // 4096 bytes is the 32 x 32 icon in RGBA, 32 * 32 * 4, as the generator decodes it.
  EXPECT_EQ(context.window_icon.size(), 4096u);

  // The page, one script and one stylesheet from the same front-end build.
  const auto page = context.assets.get("/index.html");
  ASSERT_TRUE(page.has_value());
  // Every .js key must be referenced in the page text, and exactly one exists; its hash is the
  // page's only CSP hash.
  int scripts = 0;
  for (const auto& entry : context.assets.entries()) {
    if (entry.key.ends_with(".js")) {
      ++scripts;
      EXPECT_NE(page->find(std::string(entry.key)), std::string::npos) << entry.key;
    }
  }
  EXPECT_EQ(scripts, 1);
  const auto hashes = context.assets.csp_hashes("/index.html");
  ASSERT_EQ(hashes.size(), 1u);
  EXPECT_EQ(hashes[0].kind, assets::HashKind::kScript);
  EXPECT_EQ(hashes[0].source.size(), 53u);
}

TEST(Version, ParsesOnlyThreeNumbers) {
  const auto v = config::parse_version("12.0.7");
  EXPECT_EQ(v.major, 12);
  EXPECT_EQ(v.patch, 7);
  // Anything but exactly three dot-separated numbers throws: missing or extra parts, letters and
  // suffixes alike.
  for (const char* bad : {"", "1", "1.0", "1.0.0.0", "1.x.0", "1.0.0-rc"}) {
    EXPECT_THROW(config::parse_version(bad), std::invalid_argument) << bad;
  }
}

TEST(FailureReport, NamesThePlaceThenMessageAndCause) {
  const std::string report = app::internal_error_report("unable to create thread with 8MiB stack",
                                                        "Resource temporarily unavailable",
                                                        std::source_location::current());
  EXPECT_TRUE(report.starts_with("sortivo: internal error in ")) << report;
  EXPECT_NE(report.find("startup_test.cpp:"), std::string::npos) << report;
  // The report ends with the message, a colon and the cause, with no newline of its own.
  EXPECT_TRUE(report.ends_with(
      "): unable to create thread with 8MiB stack: Resource temporarily unavailable"))
      << report;
}

}  // namespace
}  // namespace sortivo
