// The request handler on the product's table, per stored entry and for a
// deep link that falls back to the page, beside a floor: libbrotli's one-shot
// decoder expanding the same entry into a buffer allocated once. The ratio
// handler/floor is the handler's own cost on top of decoding.
//
// Run: sortivo_handler_bench [benchmark flags]; the table at the end pairs
// each handler case with its floor.

#include <benchmark/benchmark.h>
#include <brotli/decode.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assets/request_handler.h"
#include "assets/secure_random.h"
#include "config/app_config.h"
#include "config/configured_csp.h"
#include "config/embedded.h"

namespace {

using sortivo::assets::AssetTable;
using sortivo::assets::RequestHandler;
using sortivo::assets::StoredAsset;

const AssetTable& table() {
  static const AssetTable t(sortivo::generated::k_product_assets);
  return t;
}

const RequestHandler& handler() {
  static const RequestHandler h(table(), sortivo::config::kOrigin,
                                sortivo::config::kContentSecurityPolicy,
                                sortivo::assets::secure_random_u64);
  return h;
}

void handle(benchmark::State& state, std::string url) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto response = handler().handle(url);
    bytes = response.body.size();
    benchmark::DoNotOptimize(response);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void floor_decode(benchmark::State& state, const StoredAsset* e) {
  std::vector<std::uint8_t> out(e->expanded_size);
  for (auto _ : state) {
    std::size_t size = out.size();
    const auto result =
        BrotliDecoderDecompress(e->brotli.size(), e->brotli.data(), &size, out.data());
    if (result != BROTLI_DECODER_RESULT_SUCCESS) state.SkipWithError("damaged entry");
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * e->expanded_size));
}

// Pairs "handler <case>" with "floor <key>" and prints the ratio of their
// CPU times per iteration (CPU time: other processes on the machine then
// matter less).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the median stands for the case; else the one run.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
      times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-46s %12s %12s %8s\n", "case (floor: same entry, one-shot decode)",
                "handler ns", "floor ns", "ratio");
    for (const auto& [name, floor_key] : pairs) {
      const auto h = times_.find("handler " + name);
      const auto f = times_.find("floor " + floor_key);
      if (h == times_.end() || f == times_.end()) continue;
      std::printf("%-46s %12.0f %12.0f %8.2f\n", name.c_str(), h->second, f->second,
                  h->second / f->second);
    }
  }

  std::vector<std::pair<std::string, std::string>> pairs;

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  for (const StoredAsset& e : table().entries()) {
    const std::string key(e.key);
    benchmark::RegisterBenchmark(("handler " + key).c_str(), handle,
                                 std::string(sortivo::config::kOrigin) + key);
    benchmark::RegisterBenchmark(("floor " + key).c_str(), floor_decode, &e);
    reporter.pairs.emplace_back(key, key);
  }
  // A deep link: three misses, then the page through the final fallback.
  const std::string deep = "/grade?bxid=BX-2026-00147";
  benchmark::RegisterBenchmark(("handler " + deep).c_str(), handle,
                               std::string(sortivo::config::kOrigin) + deep);
  reporter.pairs.emplace_back(deep, "/index.html");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
