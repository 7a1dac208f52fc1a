/*
 * Checks that brotli_expand reverses the Brotli library's encoder for several input sizes. It also
 * checks that damaged input gives std::nullopt rather than partial output: a truncated stream, a
 * stream with an extra byte, bytes that are not Brotli at all, and no bytes.
 */
#include "assets/brotli_expand.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sortivo::assets {
namespace {

std::vector<std::uint8_t> compress(const std::string& data) {
  // The bound plus slack is the buffer's capacity. The encoder overwrites size with the bytes it
  // actually wrote, and the buffer is shrunk to that.
  std::size_t size = BrotliEncoderMaxCompressedSize(data.size()) + 16;
  std::vector<std::uint8_t> out(size);
  EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                                    reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                                    out.data()));
  out.resize(size);
  return out;
}

std::string pseudo_random_text(std::size_t n) {
  std::string s(n, '\0');
  // This is a linear congruential generator with a fixed seed, so every run sees the same letters.
  // Its top byte modulo 26 picks a letter.
  std::uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>('a' + (x >> 24) % 26);
  }
  return s;
}

TEST(BrotliExpand, RoundTripsAcrossManyBuffers) {
  // The sizes cover an empty stream, a single byte and inputs much larger than one 4096-byte
  // buffer.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{70000}}) {
    const std::string data = pseudo_random_text(size);
    EXPECT_EQ(brotli_expand(compress(data)), data) << size;
  }
}

TEST(BrotliExpand, DamagedStreamsExpandToNothing) {
  const std::vector<std::uint8_t> good = compress(pseudo_random_text(20000));

  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  EXPECT_EQ(brotli_expand(truncated), std::nullopt);

  std::vector<std::uint8_t> trailing = good;
  // A complete stream followed by one stray byte must also fail, so expansion has to consume
  // exactly all of its input.
  trailing.push_back(0);
  EXPECT_EQ(brotli_expand(trailing), std::nullopt);

  std::vector<std::uint8_t> garbage(64, 0xFF);
  EXPECT_EQ(brotli_expand(garbage), std::nullopt);

  EXPECT_EQ(brotli_expand({}), std::nullopt);
}

}  // namespace
}  // namespace sortivo::assets
