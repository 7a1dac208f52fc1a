#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "config/app_context.h"

namespace sortivo::platform::gtk {

// The default application menu as a menubar, with its application actions.
void install_app_menu(GtkApplication* app, const config::AppContext& context);

// The window actions the menu refers to (close, editing, full screen, ...).
void add_window_actions(GtkApplicationWindow* window, WebKitWebView* view);

}  // namespace sortivo::platform::gtk
