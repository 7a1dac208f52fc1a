#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sortivo::assets {

struct Directive {
  std::string name;
  std::vector<std::string> sources;
};

// A content security policy as an ordered list of directives.
class CspDirectives {
 public:
  // Splits at ";" and then at single spaces; a later directive of the same
  // name replaces an earlier one (keeping the earlier one's place).
  static CspDirectives parse(std::string_view text);

  // The directive of that name, created with no sources if missing.
  Directive& directive(std::string_view name);

  const std::vector<Directive>& directives() const { return directives_; }

  // "name source source; name source".
  std::string serialize() const;

 private:
  std::vector<Directive> directives_;
};

}  // namespace sortivo::assets
