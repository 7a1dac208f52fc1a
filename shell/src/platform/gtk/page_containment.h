#pragma once

#include <webkit2/webkit2.h>

#include "platform/gtk/serving.h"

namespace sortivo::platform::gtk {

// Keeps the view on the app: navigation only to the app's origins (a link to
// an http(s) address the user activated goes to the desktop's browser), no
// new windows, no downloads, every permission denied, a context menu of
// editing items only.
void contain_page(WebKitWebView* view, const PageRules& rules);

// Notifications are denied to the app's origins up front (the web context
// answers those from a list).
void deny_notifications(WebKitWebContext* context, const PageRules& rules);

// Downloads start on the web context: each is cancelled before anything is
// written.
void refuse_downloads(WebKitWebContext* context);

}  // namespace sortivo::platform::gtk
