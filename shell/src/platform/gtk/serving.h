#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/request_handler.h"
#include "config/app_context.h"

namespace sortivo::platform::gtk {

// The context and the request handler over its asset table. The web context
// shares it, so it lives as long as anything may still ask for a page.
struct Serving {
  explicit Serving(config::AppContext built);
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;

  config::AppContext context;
  assets::RequestHandler handler;
};

// The origins the main window may show and the address it starts at: the
// application origin, or in the development build the dev server as well.
struct PageRules {
  std::vector<std::string> app_origins;
  std::string start_uri;
};

PageRules page_rules(const config::AppOrigin& origin);

}  // namespace sortivo::platform::gtk
