#pragma once

#include <webkit2/webkit2.h>

namespace sortivo::platform::gtk {

// True only in the test build, which lets a WebDriver drive the main view and
// prints the page's console on standard output. The product never does.
#ifdef SORTIVO_AUTOMATION
inline constexpr bool kAutomationBuild = true;
#else
inline constexpr bool kAutomationBuild = false;
#endif

// Lets a driver's session take the main view (test build only). The context
// holds a weak reference to the view it hands out.
void allow_automation(WebKitWebContext* context);
void offer_to_automation(WebKitWebContext* context, WebKitWebView* main_view);

}  // namespace sortivo::platform::gtk
