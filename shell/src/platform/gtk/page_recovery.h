#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/gtk/serving.h"

namespace sortivo::platform::gtk {

inline constexpr char kPageStoppedText[] = "Sortivo's page stopped unexpectedly.";

// Puts view into a container that survives the loss of its web process: a
// report line on standard error, then the page loads again at the address it
// showed. After three losses within 30 s it stops reloading and shows a
// native message with a Reload button in the page's place.
GtkWidget* recoverable_page(WebKitWebView* view, const PageRules& rules);

}  // namespace sortivo::platform::gtk
