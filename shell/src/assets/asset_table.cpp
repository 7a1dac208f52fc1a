/*
 * Looks keys up in a generator-built table with one slot per key: a single slot probe yields an
 * entry index, and a final key comparison rejects keys that merely hash to an occupied slot. get
 * and csp_hashes both go through find.
 */
#include "assets/asset_table.h"

#include "assets/brotli_expand.h"
#include "assets/key_hash.h"

namespace sortivo::assets {

const StoredAsset* AssetTable::find(std::string_view key) const {
  // With no slots there is no mask to form, and every key is absent.
  if (data_->slots.empty()) return nullptr;
  // Masking works as a modulo only because the slot count is a power of two; 64 slots give mask
  // 63.
  const std::size_t mask = data_->slots.size() - 1;
  const std::int16_t index = data_->slots[key_hash(data_->seed, key) & mask];
  if (index < 0) return nullptr;
  const StoredAsset& entry = data_->entries[static_cast<std::size_t>(index)];
  // An unknown key can land on a slot another key owns, so the stored key must still match.
  return entry.key == key ? &entry : nullptr;
}

std::optional<std::string> AssetTable::get(std::string_view key) const {
  const StoredAsset* entry = find(key);
  if (entry == nullptr) return std::nullopt;
  return brotli_expand(entry->brotli);
}

std::vector<CspHash> AssetTable::csp_hashes(std::string_view key) const {
  std::vector<CspHash> out(data_->global_hashes.begin(), data_->global_hashes.end());
  if (const StoredAsset* entry = find(key)) {
    out.insert(out.end(), entry->hashes.begin(), entry->hashes.end());
  }
  return out;
}

}  // namespace sortivo::assets
