#include "platform/gtk/serving.h"

#include "assets/secure_random.h"

namespace sortivo::platform::gtk {

Serving::Serving(config::AppContext built)
    : context(std::move(built)),
      handler(context.assets, context.origin.origin, context.policy, assets::secure_random_u64) {}

PageRules page_rules(const config::AppOrigin& origin) {
#ifdef SORTIVO_DEV_SERVER
  // The development build shows the front end's dev server (hot reload).
  return PageRules{{std::string(origin.origin), std::string(config::kDevServerOrigin)},
                   std::string(config::kDevServerUrl)};
#else
  return PageRules{{std::string(origin.origin)}, std::string(origin.start_url)};
#endif
}

}  // namespace sortivo::platform::gtk
