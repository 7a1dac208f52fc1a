#include "assets/utf8.h"

#include <cstdint>
#include <cstring>

namespace sortivo::assets {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at the front of s, or 0 when it is
// ill-formed; on 0, *maximal receives the length of its maximal subpart.
std::size_t valid_sequence(std::string_view s, std::size_t* maximal) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t needed;
  std::uint8_t lower = 0x80;
  std::uint8_t upper = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    if (lead == 0xE0) lower = 0xA0;
    if (lead == 0xED) upper = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    if (lead == 0xF0) lower = 0x90;
    if (lead == 0xF4) upper = 0x8F;
  } else {
    *maximal = 1;
    return 0;
  }
  std::size_t i = 1;
  for (; i <= needed; ++i) {
    if (i >= s.size() || byte(i) < lower || byte(i) > upper) {
      *maximal = i;
      return 0;
    }
    lower = 0x80;
    upper = 0xBF;
  }
  return i;
}

// Length of the leading run of ASCII bytes, eight at a time.
std::size_t ascii_prefix(std::string_view s) {
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    if ((word & 0x8080808080808080ULL) != 0) break;
  }
  while (i < s.size() && static_cast<std::uint8_t>(s[i]) < 0x80) ++i;
  return i;
}

}  // namespace

std::string utf8_lossy(std::string bytes) {
  std::string_view rest = bytes;
  std::size_t maximal = 0;
  // Fast path: well-formed input is returned without a copy.
  while (!rest.empty()) {
    rest.remove_prefix(ascii_prefix(rest));
    if (rest.empty()) break;
    const std::size_t n = valid_sequence(rest, &maximal);
    if (n == 0) break;
    rest.remove_prefix(n);
  }
  if (rest.empty()) return bytes;

  std::string out(bytes.data(), bytes.size() - rest.size());
  out.reserve(bytes.size() + 2);
  while (!rest.empty()) {
    const std::size_t n = valid_sequence(rest, &maximal);
    if (n == 0) {
      out.append(kReplacement);
      rest.remove_prefix(maximal);
    } else {
      out.append(rest.substr(0, n));
      rest.remove_prefix(n);
    }
  }
  return out;
}

}  // namespace sortivo::assets
