#include "platform/gtk/test_hooks.h"

namespace sortivo::platform::gtk {

#ifdef SORTIVO_AUTOMATION
namespace {

WebKitWebView* create_web_view(WebKitAutomationSession*, gpointer main_view) {
  return *static_cast<WebKitWebView**>(main_view);
}

void automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer main_view) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  // The driver's client asks for this browserName.
  webkit_application_info_set_name(info, "sortivo");
  webkit_application_info_set_version(info, 1, 0, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(create_web_view), main_view);
}

}  // namespace

void allow_automation(WebKitWebContext* context, WebKitWebView** main_view) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(automation_started), main_view);
}
#else
void allow_automation(WebKitWebContext*, WebKitWebView**) {}
#endif

}  // namespace sortivo::platform::gtk
