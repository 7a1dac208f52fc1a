#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortivo::assets {

enum class HashKind { kScript, kStyle };

// A CSP hash source such as 'sha256-...'.
struct CspHash {
  HashKind kind;
  std::string_view source;
};

struct StoredAsset {
  std::string_view key;
  std::span<const std::uint8_t> brotli;
  std::size_t expanded_size;  // informational, recorded by the generator
  std::span<const CspHash> hashes;
};

// Everything the generator emits for one table. Slots hold an index into
// entries, or -1 for an empty slot; their count is a power of two.
struct TableData {
  std::span<const StoredAsset> entries;
  std::span<const std::int16_t> slots;
  std::uint64_t seed;
  std::span<const CspHash> global_hashes;
};

// Read-only, exact-match map from root-relative key to Brotli bytes.
class AssetTable {
 public:
  explicit AssetTable(const TableData& data) : data_(&data) {}

  const StoredAsset* find(std::string_view key) const;

  // The expanded bytes of key, or nothing if absent or damaged.
  std::optional<std::string> get(std::string_view key) const;

  // Global hashes followed by the key's own.
  std::vector<CspHash> csp_hashes(std::string_view key) const;

  std::span<const StoredAsset> entries() const { return data_->entries; }

 private:
  const TableData* data_;
};

}  // namespace sortivo::assets
