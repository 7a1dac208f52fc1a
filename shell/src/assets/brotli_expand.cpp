#include "assets/brotli_expand.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace sortivo::assets {

namespace {
struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};
}  // namespace

std::optional<std::string> brotli_expand(std::span<const std::uint8_t> stored,
                                         std::size_t expected_size) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  std::string result;
  result.reserve(std::max(expected_size, stored.size()));

  // The whole stream at once: with all of it in view the decoder sizes its
  // ring buffer to the content instead of the full window (4 MiB for the
  // script bundle). The output is taken straight from that ring buffer, so
  // the expanded bytes are copied once, into the result.
  std::size_t available_in = stored.size();
  const std::uint8_t* next_in = stored.data();
  for (;;) {
    std::size_t available_out = 0;
    const BrotliDecoderResult status = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, nullptr, nullptr);
    while (BrotliDecoderHasMoreOutput(decoder.get())) {
      std::size_t size = 0;
      const std::uint8_t* chunk = BrotliDecoderTakeOutput(decoder.get(), &size);
      result.append(reinterpret_cast<const char*>(chunk), size);
    }
    switch (status) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream make the entry damaged.
        if (available_in != 0) return std::nullopt;
        return result;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:  // truncated
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
  }
}

}  // namespace sortivo::assets
