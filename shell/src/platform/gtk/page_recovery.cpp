/*
 * Wraps a web view in a GtkStack that holds the page and a stopped panel, and loads the page again
 * when its web process ends. A Recovery record on the view holds a copy of the rules, a weak
 * reference to the stack, a crash budget and the address that Reload returns to. on_terminated
 * asks the budget whether to reload; if it may, the page reloads at once, and if not, the stack
 * switches to the stopped panel. on_reload resets the budget, shows the page again and loads the
 * remembered address.
 */
#include "platform/gtk/page_recovery.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/callback_boundary.h"
#include "platform/crash_budget.h"
#include "platform/navigation_rules.h"

namespace sortivo::platform::gtk {

namespace {

using namespace std::chrono_literals;

// Key of the Recovery record that recoverable_page attaches to the view.
constexpr char kRecoveryKey[] = "sortivo-page-recovery";

// Lives on the view: whatever the view reports, this is still there.
struct Recovery {
  explicit Recovery(const PageRules& page_rules) : rules(page_rules) {
    g_weak_ref_init(&stack, nullptr);
  }
  ~Recovery() { g_weak_ref_clear(&stack); }

  PageRules rules;
  // Weak, because the window's widget tree owns the stack, not the view's data.
  GWeakRef stack;
  // The limits must stay in step with the message on_terminated prints when admit refuses.
  CrashBudget budget{3, 30s};
  std::string stopped_at;  // the address a Reload returns to
};

Recovery& recovery_of(WebKitWebView* view) {
  return *static_cast<Recovery*>(g_object_get_data(G_OBJECT(view), kRecoveryKey));
}

const char* describe(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "exceeded its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "was terminated";
  }
  // Reached for a reason value none of the cases above name.
  return "ended";
}

// The address the page showed, if it is one of ours; else the start.
std::string address_shown(WebKitWebView* view, const PageRules& rules) {
  const char* uri = webkit_web_view_get_uri(view);
  std::vector<std::string_view> origins(rules.app_origins.begin(), rules.app_origins.end());
  // An address outside the app's origins, or no address at all, falls back to the start URI, so a
  // lost process never reloads a foreign page.
  if (uri != nullptr && judge_navigation({uri, false}, origins) == Navigation::allow) return uri;
  return rules.start_uri;
}

void show(Recovery& recovery, const char* child) {
  // Does nothing once the stack is gone.
  if (gpointer stack = g_weak_ref_get(&recovery.stack)) {
    gtk_stack_set_visible_child_name(GTK_STACK(stack), child);
    g_object_unref(stack);
  }
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                   gpointer) noexcept {
  guard([&] {
    if (gtk_widget_in_destruction(GTK_WIDGET(view))) return;  // the window is closing
    Recovery& recovery = recovery_of(view);
    const std::string address = address_shown(view, recovery.rules);
    if (recovery.budget.admit(std::chrono::steady_clock::now())) {
      std::fprintf(stderr, "sortivo: the page's web process %s; loading %s again\n",
                   describe(reason), address.c_str());
      webkit_web_view_load_uri(view, address.c_str());
      return;
    }
    std::fprintf(stderr,
                 "sortivo: the page's web process %s, the third time within 30 s; not loading "
                 "it again until the user asks\n",
                 describe(reason));
    // Kept so that Reload returns to this address.
    recovery.stopped_at = address;
    show(recovery, "stopped");
  });
}

void on_reload(WebKitWebView* view) noexcept {
  guard([&] {
    Recovery& recovery = recovery_of(view);
    // A reset budget gives the reloaded page a fresh allowance before it stops again.
    recovery.budget.reset();
    show(recovery, "page");
    webkit_web_view_load_uri(view, recovery.stopped_at.c_str());
    gtk_widget_grab_focus(GTK_WIDGET(view));
  });
}

GtkWidget* stopped_panel(WebKitWebView* view) {
  GtkWidget* panel = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
  gtk_widget_set_halign(panel, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(panel, GTK_ALIGN_CENTER);
  gtk_box_pack_start(GTK_BOX(panel), gtk_label_new(kPageStoppedText), FALSE, FALSE, 0);
  GtkWidget* reload = gtk_button_new_with_label("Reload");
  gtk_widget_set_halign(reload, GTK_ALIGN_CENTER);
  // Disconnected by itself should the view go first.
  g_signal_connect_object(reload, "clicked", G_CALLBACK(on_reload), view, G_CONNECT_SWAPPED);
  gtk_box_pack_start(GTK_BOX(panel), reload, FALSE, FALSE, 0);
  return panel;
}

}  // namespace

GtkWidget* recoverable_page(WebKitWebView* view, const PageRules& rules) {
  auto* recovery = new Recovery(rules);
  g_object_set_data_full(G_OBJECT(view), kRecoveryKey, recovery,
                         [](gpointer p) { guard([&] { delete static_cast<Recovery*>(p); }); });
  GtkWidget* stack = gtk_stack_new();
  g_weak_ref_set(&recovery->stack, stack);
  gtk_stack_add_named(GTK_STACK(stack), GTK_WIDGET(view), "page");
  gtk_stack_add_named(GTK_STACK(stack), stopped_panel(view), "stopped");
  // No user data: the handler finds the record through the view.
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_terminated), nullptr);
  return stack;
}

}  // namespace sortivo::platform::gtk
