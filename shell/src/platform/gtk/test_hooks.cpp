/*
 * In the automation build, lets a WebDriver session take over the main view. allow_automation
 * stores a weak reference on the web context and enables automation; offer_to_automation later
 * points that reference at the main view, and each session's create-web-view returns that view.
 * Outside that build both functions do nothing.
 */
#include "platform/gtk/test_hooks.h"

#include "platform/callback_boundary.h"

namespace sortivo::platform::gtk {

#ifdef SORTIVO_AUTOMATION
namespace {

constexpr char kViewKey[] = "sortivo-automation-view";

WebKitWebView* create_web_view(WebKitAutomationSession*, gpointer data) noexcept {
  return guard([&]() -> WebKitWebView* {
    // Null when no view has been offered yet or the window is gone; the session then gets no view.
    gpointer view = g_weak_ref_get(static_cast<GWeakRef*>(data));
    if (view == nullptr) return nullptr;
    g_object_unref(view);  // the window keeps it; the signal returns no reference
    return WEBKIT_WEB_VIEW(view);
  });
}

void automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                        gpointer data) noexcept {
  guard([&] {
    WebKitApplicationInfo* info = webkit_application_info_new();
    // The driver's client asks for this browserName.
    webkit_application_info_set_name(info, "sortivo");
    webkit_application_info_set_version(info, 1, 0, 0);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(create_web_view), data);
  });
}

}  // namespace

void allow_automation(WebKitWebContext* context) {
  auto* view = g_new0(GWeakRef, 1);
  g_weak_ref_init(view, nullptr);
  // The weak reference is cleared and freed together with the context.
  g_object_set_data_full(G_OBJECT(context), kViewKey, view, [](gpointer p) {
    g_weak_ref_clear(static_cast<GWeakRef*>(p));
    g_free(p);
  });
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(automation_started), view);
}

void offer_to_automation(WebKitWebContext* context, WebKitWebView* main_view) {
  // Precondition: allow_automation has run on this context, since it sets the data read here.
  auto* view = static_cast<GWeakRef*>(g_object_get_data(G_OBJECT(context), kViewKey));
  g_weak_ref_set(view, main_view);
}
#else
void allow_automation(WebKitWebContext*) {}
void offer_to_automation(WebKitWebContext*, WebKitWebView*) {}
#endif

}  // namespace sortivo::platform::gtk
