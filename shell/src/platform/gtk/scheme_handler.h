#pragma once

#include <webkit2/webkit2.h>

#include "assets/request_handler.h"

namespace sortivo::platform::gtk {

// Registers the application scheme on context and answers each of its
// requests through handler, which must outlive the context.
void register_app_scheme(WebKitWebContext* context, const assets::RequestHandler* handler);

}  // namespace sortivo::platform::gtk
