/*
 * Filters an offered context menu down to the indices of its editing items and the separators
 * between them.
 */
#include "platform/context_menu_rules.h"

namespace sortivo::platform {

std::vector<std::size_t> keep_editing_items(const std::vector<MenuItem>& offered) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> kept;
  std::size_t separator = kNone;  // one seen since the last kept item
  // For example, [separator, copy, separator, separator, other, paste] gives [1, 3, 5]. A leading
  // separator is dropped, a run of separators keeps its last, and a trailing one is never added.
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (offered[i] == MenuItem::other) continue;
    if (offered[i] == MenuItem::separator) {
      if (!kept.empty()) separator = i;
      continue;
    }
    if (separator != kNone) kept.push_back(separator);
    separator = kNone;
    kept.push_back(i);
  }
  return kept;
}

}  // namespace sortivo::platform
