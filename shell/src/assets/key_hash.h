#pragma once

#include <cstdint>
#include <string_view>

namespace sortivo::assets {

// Slot hash shared by the build-time generator and the runtime lookup: the
// generator searches for a seed that gives every key its own slot, so a lookup
// is one probe and one comparison.
constexpr std::uint64_t key_hash(std::uint64_t seed, std::string_view key) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ seed;
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 32;
  return h;
}

}  // namespace sortivo::assets
