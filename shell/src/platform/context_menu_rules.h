#pragma once

#include <cstddef>
#include <vector>

// Which items of the web view's context menu stay: the editing items where
// they apply, nothing of a browser (navigation, links, images, media,
// inspector) and nothing that writes a file (learning a spelling).
namespace sortivo::platform {

enum class MenuItem {
  undo,
  redo,
  cut,
  copy,
  paste,
  select_all,
  spelling_guess,
  no_guesses_found,
  separator,
  other,
};

// Indices of the offered items to show, in order: the editing items, with a
// separator only where one stood between two kept groups.
std::vector<std::size_t> keep_editing_items(const std::vector<MenuItem>& offered);

}  // namespace sortivo::platform
