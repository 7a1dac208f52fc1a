#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_table.h"
#include "assets/html_policy.h"
#include "assets/response.h"

namespace sortivo::assets {

// Answers every request on the application origin from the asset table.
// Holds no state of its own beyond its read-only inputs and what it derives
// from them once, when it is made.
class RequestHandler {
 public:
  RequestHandler(const AssetTable& table, std::string_view origin, std::string_view policy,
                 NonceSource nonces);

  Response handle(std::string_view url) const;

 private:
  const AssetTable& table_;
  std::string_view origin_;
  std::string_view policy_;
  NonceSource nonces_;
  // Per entry of the table, in its order: for an HTML entry the policy
  // header of a page without nonce placeholders, which depends only on the
  // configured policy and the entry's hashes; empty otherwise.
  std::vector<std::string> page_policies_;
};

}  // namespace sortivo::assets
