#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "config/app_context.h"

namespace sortivo::platform::gtk {

struct MainWindow {
  GtkApplicationWindow* window;
  WebKitWebView* view;
};

// Creates the main window from its definition with a web view on web_context,
// pointed at uri.
MainWindow create_main_window(GtkApplication* app, const config::AppContext& context,
                              WebKitWebContext* web_context, const char* uri);

}  // namespace sortivo::platform::gtk
