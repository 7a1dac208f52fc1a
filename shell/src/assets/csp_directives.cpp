/*
 * Parses a policy text into an ordered directive list, lets callers fetch or create a directive by
 * name to edit its sources, and writes the list back out. parse stores each directive through
 * directive(), so duplicate names collapse into one entry.
 */
#include "assets/csp_directives.h"

#include <algorithm>

namespace sortivo::assets {

namespace {

std::string_view trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\n\r\f";
  const std::size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // Text made only of white space becomes empty, which parse then skips.
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

template <typename F>
void split(std::string_view text, char separator, F&& each) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    each(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace

CspDirectives CspDirectives::parse(std::string_view text) {
  CspDirectives policy;
  split(text, ';', [&](std::string_view part) {
    part = trim(part);
    if (part.empty()) return;
    Directive parsed;
    bool first = true;
    // Only the space character separates sources; a run of spaces yields empty pieces, which are
    // dropped, while a tab stays inside a piece.
    split(part, ' ', [&](std::string_view piece) {
      if (first) {
        parsed.name = piece;
        first = false;
      } else if (!piece.empty()) {
        parsed.sources.emplace_back(piece);
      }
    });
    // Going through directive() means "a x; a y" ends as a single "a y" in the first a's place.
    policy.directive(parsed.name).sources = std::move(parsed.sources);
  });
  return policy;
}

Directive& CspDirectives::directive(std::string_view name) {
  auto it = std::find_if(directives_.begin(), directives_.end(),
                         [&](const Directive& d) { return d.name == name; });
  if (it != directives_.end()) return *it;
  // The push can move the vector's elements, so a reference from an earlier call must not be held
  // across this one.
  directives_.push_back(Directive{std::string(name), {}});
  return directives_.back();
}

std::string CspDirectives::serialize() const {
  std::string out;
  for (const Directive& d : directives_) {
    // A directive with no sources prints as its bare name.
    if (!out.empty()) out += "; ";
    out += d.name;
    for (const std::string& source : d.sources) {
      out += ' ';
      out += source;
    }
  }
  return out;
}

}  // namespace sortivo::assets
