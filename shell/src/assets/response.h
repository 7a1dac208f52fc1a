#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sortivo::assets {

struct Response {
  int status = 200;
  std::vector<std::pair<std::string_view, std::string>> headers;  // in the order sent
  std::string body;
};

}  // namespace sortivo::assets
