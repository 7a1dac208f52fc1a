#pragma once

#include <string_view>

#include "assets/asset_table.h"
#include "assets/page_csp.h"
#include "assets/response.h"

namespace sortivo::assets {

// Answers every request on the application origin from the asset table.
// Holds no state of its own beyond its read-only inputs.
class RequestHandler {
 public:
  RequestHandler(const AssetTable& table, std::string_view origin, std::string_view policy,
                 NonceSource nonces)
      : table_(table), origin_(origin), policy_(policy), nonces_(std::move(nonces)) {}

  Response handle(std::string_view url) const;

 private:
  const AssetTable& table_;
  std::string_view origin_;
  std::string_view policy_;
  NonceSource nonces_;
};

}  // namespace sortivo::assets
