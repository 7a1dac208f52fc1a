#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "platform/gtk/serving.h"

namespace sortivo::platform::gtk {

// Registers the application scheme on context and answers each of its
// requests through serving, which the context keeps alive until it is gone.
void register_app_scheme(WebKitWebContext* context, std::shared_ptr<const Serving> serving);

}  // namespace sortivo::platform::gtk
