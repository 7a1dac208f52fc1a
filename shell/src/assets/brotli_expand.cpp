/*
 * Decodes one stored Brotli stream with the streaming decoder, feeding input in 4096-byte windows
 * and draining output through a fixed stack buffer into a growing string. The loop ends only on
 * success, a decoder error, or a stream that cannot finish.
 */
#include "assets/brotli_expand.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace sortivo::assets {

namespace {
constexpr std::size_t kBufferSize = 4096;

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};
}  // namespace

std::optional<std::string> brotli_expand(std::span<const std::uint8_t> stored) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  std::string result;
  // The compressed size is only a starting capacity; the string grows as output arrives.
  result.reserve(stored.size());
  std::uint8_t out_buffer[kBufferSize];

  std::size_t consumed = 0;
  std::size_t available_in = 0;
  const std::uint8_t* next_in = nullptr;
  for (;;) {
    // Feed the stored bytes in windows of at most one buffer.
    if (available_in == 0 && consumed < stored.size()) {
      next_in = stored.data() + consumed;
      // A new window is taken only once the previous one is used up: 10000 stored bytes go in as
      // 4096, 4096 and 1808.
      available_in = std::min(kBufferSize, stored.size() - consumed);
      consumed += available_in;
    }
    std::size_t available_out = kBufferSize;
    std::uint8_t* next_out = out_buffer;
    const BrotliDecoderResult status = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // Whatever the call wrote is appended on every status, including one that is about to fail.
    result.append(reinterpret_cast<const char*>(out_buffer), kBufferSize - available_out);

    switch (status) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Input left over after the stream's end counts as trailing bytes and is rejected.
        if (available_in != 0 || consumed != stored.size()) return std::nullopt;
        return result;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        // All input fed and the decoder still wants more means the stream is truncated; empty
        // input lands here on the first call.
        if (consumed == stored.size()) return std::nullopt;
        break;
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
  }
}

}  // namespace sortivo::assets
