#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "config/app_context.h"
#include "platform/gtk/serving.h"

namespace sortivo::platform::gtk {

struct MainWindow {
  GtkApplicationWindow* window;
  WebKitWebView* view;
};

// Creates the main window from its definition: the application's menubar
// above a web view on web_context that is kept to the page rules, recovers
// from a lost web process and starts at the rules' start address. The
// definition's sizes are the web view's: the window grows by the menubar.
MainWindow create_main_window(GtkApplication* app, const config::AppContext& context,
                              WebKitWebContext* web_context, const PageRules& rules);

}  // namespace sortivo::platform::gtk
