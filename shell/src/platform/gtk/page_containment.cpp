/*
 * Attaches the page rules and a set of signal handlers to a web view so it keeps to the app's
 * origins, and sets up a web context to refuse notifications and downloads. contain_page stores
 * the view's own copy of the rules under a key, and every view handler reads them back from there,
 * so it must run on a view before that view loads anything. Navigation and new-window decisions go
 * through judge_navigation, and some are handed to the desktop's default handler. The context menu
 * is rebuilt from the indices keep_editing_items picks. Each callback body runs inside guard.
 */
#include "platform/gtk/page_containment.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/callback_boundary.h"
#include "platform/context_menu_rules.h"
#include "platform/navigation_rules.h"

namespace sortivo::platform::gtk {

namespace {

// Key under which contain_page stores the view's copy of PageRules; rules_of reads it back.
constexpr char kRulesKey[] = "sortivo-page-rules";

// Precondition: contain_page has run on view, since it sets the data this dereferences.
const PageRules& rules_of(WebKitWebView* view) {
  return *static_cast<const PageRules*>(g_object_get_data(G_OBJECT(view), kRulesKey));
}

// The string_views point into the rules the view owns, so they stay valid for the call. A
// navigation counts as a user link only when it is a link click and also a user gesture, so a
// navigation started by script is never one.
Navigation judge(WebKitWebView* view, WebKitNavigationAction* action) {
  std::vector<std::string_view> origins(rules_of(view).app_origins.begin(),
                                        rules_of(view).app_origins.end());
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool user_link =
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
      webkit_navigation_action_is_user_gesture(action);
  // A null URI is judged as an empty string.
  return judge_navigation({uri != nullptr ? uri : "", user_link}, origins);
}

// Hands the URI to the desktop's default application for its scheme. A failure is only reported on
// standard error, and the caller still ignores the navigation.
void open_outside(WebKitWebView* view, WebKitNavigationAction* action) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // Taken from the view's own display and released after the launch.
  GdkAppLaunchContext* launch =
      gdk_display_get_app_launch_context(gtk_widget_get_display(GTK_WIDGET(view)));
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri, G_APP_LAUNCH_CONTEXT(launch), &error)) {
    std::fprintf(stderr, "sortivo: cannot open %s in the default browser: %s\n", uri,
                 error->message);
    g_error_free(error);
  }
  g_object_unref(launch);
}

// Returning TRUE means the decision was made here; FALSE leaves it to WebKit's default handling.
gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) noexcept {
  return guard([&]() -> gboolean {
    switch (type) {
      case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        // An open_outside verdict launches the outside handler and then falls to ignore below, so
        // the view stays on its page.
        const Navigation verdict = judge(view, action);
        if (verdict == Navigation::open_outside) open_outside(view, action);
        // Never a second window, even for the app's own pages.
        if (verdict == Navigation::allow && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
          webkit_policy_decision_use(decision);
        } else {
          webkit_policy_decision_ignore(decision);
        }
        return TRUE;
      }
      case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
        // What the view cannot show it would save as a download.
        if (!webkit_response_policy_decision_is_mime_type_supported(
                WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
          webkit_policy_decision_ignore(decision);
          return TRUE;
        }
        // A type the view can show is left to WebKit.
        return FALSE;
    }
    // Any other decision type keeps WebKit's default.
    return FALSE;
  });
}

GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) noexcept {
  return nullptr;  // no new web views: window.open() answers null
}

// Each permission request is denied, whatever its kind; TRUE means the request was handled here.
gboolean on_permission_request(WebKitWebView*, WebKitPermissionRequest* request,
                               gpointer) noexcept {
  return guard([&]() -> gboolean {
    webkit_permission_request_deny(request);
    return TRUE;
  });
}

// A page that asks for a permission's state hears denied, the same answer a request would get.
gboolean on_permission_query(WebKitWebView*, WebKitPermissionStateQuery* query, gpointer) noexcept {
  return guard([&]() -> gboolean {
    webkit_permission_state_query_finish(query, WEBKIT_PERMISSION_STATE_DENIED);
    return TRUE;
  });
}

// Maps WebKit's stock actions to the MenuItem kinds keep_editing_items judges; any action not
// listed becomes other.
MenuItem kind_of(WebKitContextMenuItem* item) {
  if (webkit_context_menu_item_is_separator(item)) return MenuItem::separator;
  switch (webkit_context_menu_item_get_stock_action(item)) {
    case WEBKIT_CONTEXT_MENU_ACTION_CUT:
      return MenuItem::cut;
    case WEBKIT_CONTEXT_MENU_ACTION_COPY:
      return MenuItem::copy;
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
      return MenuItem::paste;
    case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
      return MenuItem::select_all;
    case WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS:
      return MenuItem::spelling_guess;
    case WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND:
      return MenuItem::no_guesses_found;
    default:
      return MenuItem::other;
  }
}

// The window's Undo and Redo (WebKit offers none of its own here).
void add_undo_redo(WebKitWebView* view,
                   std::vector<std::pair<MenuItem, WebKitContextMenuItem*>>& items) {
  // The toplevel is the application window only once the view sits inside it. Before that, or when
  // the toplevel has no actions, nothing is added.
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (!G_IS_ACTION_MAP(window)) return;
  std::vector<std::pair<MenuItem, WebKitContextMenuItem*>> edit;
  for (const auto& [kind, name, label] :
       {std::tuple{MenuItem::undo, "undo", "_Undo"}, std::tuple{MenuItem::redo, "redo", "_Redo"}}) {
    // A missing action is skipped, so the menu may get only one of Undo and Redo.
    GAction* action = g_action_map_lookup_action(G_ACTION_MAP(window), name);
    if (action == nullptr) continue;
    auto* item = webkit_context_menu_item_new_from_gaction(action, label, nullptr);
    // ref_sink takes the floating reference, so these items hold a reference just as WebKit's
    // items do once on_context_menu has taken one, and all of them are released alike.
    edit.emplace_back(kind, WEBKIT_CONTEXT_MENU_ITEM(g_object_ref_sink(item)));
  }
  if (edit.empty()) return;
  edit.emplace_back(
      MenuItem::separator,
      WEBKIT_CONTEXT_MENU_ITEM(g_object_ref_sink(webkit_context_menu_item_new_separator())));
  // Puts the edit items first. For example, [Cut, Copy, Paste] becomes [Undo, Redo, separator,
  // Cut, Copy, Paste] before filtering.
  items.insert(items.begin(), edit.begin(), edit.end());
}

gboolean on_context_menu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent*,
                         WebKitHitTestResult* hit, gpointer) noexcept {
  return guard([&]() -> gboolean {
    // Each item gets a reference of its own before remove_all drops the menu's, so the items that
    // are kept survive until they are appended again.
    std::vector<std::pair<MenuItem, WebKitContextMenuItem*>> items;
    for (GList* at = webkit_context_menu_get_items(menu); at != nullptr; at = at->next) {
      auto* item = WEBKIT_CONTEXT_MENU_ITEM(at->data);
      items.emplace_back(kind_of(item), WEBKIT_CONTEXT_MENU_ITEM(g_object_ref(item)));
    }
    // Undo and Redo are offered only over an editable element.
    if (webkit_hit_test_result_context_is_editable(hit)) add_undo_redo(view, items);

    std::vector<MenuItem> offered;
    for (const auto& entry : items) offered.push_back(entry.first);
    webkit_context_menu_remove_all(menu);
    // The indices refer to offered, which lines up with items one to one; only those items are
    // appended back, in the order returned.
    for (std::size_t index : keep_editing_items(offered)) {
      webkit_context_menu_append(menu, items[index].second);
    }
    // Drops the references taken above; each appended item is held by the menu.
    for (const auto& entry : items) g_object_unref(entry.second);
    // No menu at all where no editing item applies.
    return webkit_context_menu_get_n_items(menu) == 0 ? TRUE : FALSE;
  });
}

// Any download that gets as far as choosing a destination is cancelled here, and returning TRUE
// means no destination is chosen.
gboolean on_decide_destination(WebKitDownload* download, gchar*, gpointer) noexcept {
  return guard([&]() -> gboolean {
    webkit_download_cancel(download);
    return TRUE;
  });
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) noexcept {
  guard([&] {
    // Cancelled before a destination exists, so nothing reaches the disk;
    // the destination handler catches any that still asks for one.
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
    webkit_download_cancel(download);
  });
}

}  // namespace

// The view owns a heap copy of rules that is deleted when the view is finalized, so the caller's
// rules need not outlive it. The handlers take no user data and find the rules through the view.
void contain_page(WebKitWebView* view, const PageRules& rules) {
  g_object_set_data_full(G_OBJECT(view), kRulesKey, new PageRules(rules),
                         [](gpointer p) { guard([&] { delete static_cast<PageRules*>(p); }); });
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(on_permission_request), nullptr);
  g_signal_connect(view, "query-permission-state", G_CALLBACK(on_permission_query), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), nullptr);
}

// Only the denied list is given and the allowed list is null, so none of these origins starts with
// notification permission.
void deny_notifications(WebKitWebContext* context, const PageRules& rules) {
  // Notification permission is answered from these lists, not by a request.
  GList* denied = nullptr;
  for (const std::string& origin : rules.app_origins) {
    // Each origin string is parsed as a URI into a security origin; the list's references are
    // released below after the call.
    denied = g_list_prepend(denied, webkit_security_origin_new_for_uri(origin.c_str()));
  }
  webkit_web_context_initialize_notification_permissions(context, nullptr, denied);
  g_list_free_full(denied, [](gpointer o) {
    webkit_security_origin_unref(static_cast<WebKitSecurityOrigin*>(o));
  });
}

// Connected on the context, so it covers downloads from every view on that context.
void refuse_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace sortivo::platform::gtk
