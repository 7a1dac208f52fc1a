/*
 * Builds the GTK menubar and the actions it triggers. install_app_menu registers the application's
 * about and quit actions, the keyboard accelerators and the menu model. add_window_actions gives a
 * window the win.* actions those items name, and the editing ones are forwarded to the web view.
 * The menu and the actions must agree on names: "win.select-all" is kEditing's "select-all" under
 * the win prefix. Every callback runs inside guard.
 */
#include "platform/gtk/app_menu.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/callback_boundary.h"

namespace sortivo::platform::gtk {

namespace {

// Owned by the application object through g_object_set_data_full, which deletes it when that data
// is released. It is passed as the about action's user data.
struct AboutInfo {
  std::string name;
  std::string version;
};

void on_about(GSimpleAction*, GVariant*, gpointer data) noexcept {
  guard([&] {
    const auto* info = static_cast<const AboutInfo*>(data);
    GtkApplication* app = GTK_APPLICATION(g_application_get_default());
    // parent is null when there is no default application or no active window, and the dialog then
    // opens without a parent.
    GtkWindow* parent = app ? gtk_application_get_active_window(app) : nullptr;
    // Only the name and the version: no other text of the product's identity.
    gtk_show_about_dialog(parent, "program-name", info->name.c_str(), "version",
                          info->version.c_str(), "logo-icon-name", nullptr, nullptr);
  });
}

void on_quit(GSimpleAction*, GVariant*, gpointer app) noexcept {
  guard([&] { g_application_quit(G_APPLICATION(app)); });
}

// Each pair is a label and a detailed action name. The new menu is returned with a reference that
// the caller must drop.
GMenu* section(std::initializer_list<std::pair<const char*, const char*>> items) {
  GMenu* menu = g_menu_new();
  for (const auto& [label, action] : items) g_menu_append(menu, label, action);
  return menu;
}

void append_submenu(
    GMenu* bar, const char* label,
    std::initializer_list<std::initializer_list<std::pair<const char*, const char*>>> sections) {
  GMenu* menu = g_menu_new();
  for (const auto& items : sections) {
    GMenu* part = section(items);
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(part));
    // The parent menu keeps its own reference to the section, so ours is released here. The same
    // holds for the submenu below.
    g_object_unref(part);
  }
  g_menu_append_submenu(bar, label, G_MENU_MODEL(menu));
  g_object_unref(menu);
}

// The window's editing actions, by action name, and the view's commands.
constexpr std::pair<std::string_view, const char*> kEditing[] = {
    {"undo", WEBKIT_EDITING_COMMAND_UNDO},   {"redo", WEBKIT_EDITING_COMMAND_REDO},
    {"cut", WEBKIT_EDITING_COMMAND_CUT},     {"copy", WEBKIT_EDITING_COMMAND_COPY},
    {"paste", WEBKIT_EDITING_COMMAND_PASTE}, {"select-all", WEBKIT_EDITING_COMMAND_SELECT_ALL},
};

void on_editing(GSimpleAction* action, GVariant*, gpointer view) noexcept {
  guard([&] {
    // The action's name selects the WebKit command. An unknown name does nothing.
    const std::string_view name = g_action_get_name(G_ACTION(action));
    for (const auto& [action_name, command] : kEditing) {
      if (action_name == name)
        webkit_web_view_execute_editing_command(WEBKIT_WEB_VIEW(view), command);
    }
  });
}

void on_close(GSimpleAction*, GVariant*, gpointer window) noexcept {
  guard([&] { gtk_window_close(GTK_WINDOW(window)); });
}

void on_minimize(GSimpleAction*, GVariant*, gpointer window) noexcept {
  guard([&] { gtk_window_iconify(GTK_WINDOW(window)); });
}

void on_maximize(GSimpleAction*, GVariant*, gpointer window) noexcept {
  guard([&] {
    GtkWindow* win = GTK_WINDOW(window);
    // Toggles between maximized and restored, based on the window's current state.
    if (gtk_window_is_maximized(win)) {
      gtk_window_unmaximize(win);
    } else {
      gtk_window_maximize(win);
    }
  });
}

// Only asks; the state changes when the window reports that it did.
void on_fullscreen_requested(GSimpleAction*, GVariant* state, gpointer window) noexcept {
  guard([&] {
    // state is the requested value. The action's own state is set only by on_window_state.
    if (g_variant_get_boolean(state)) {
      gtk_window_fullscreen(GTK_WINDOW(window));
    } else {
      gtk_window_unfullscreen(GTK_WINDOW(window));
    }
  });
}

gboolean on_window_state(GtkWidget* window, GdkEventWindowState* event, gpointer) noexcept {
  return guard([&]() -> gboolean {
    // Returns FALSE on every path, so other window-state-event handlers still run. Changes that do
    // not touch full screen are ignored.
    if ((event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) == 0) return FALSE;
    GAction* action = g_action_map_lookup_action(G_ACTION_MAP(window), "fullscreen");
    if (action != nullptr) {
      const bool fullscreen = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
      g_simple_action_set_state(G_SIMPLE_ACTION(action), g_variant_new_boolean(fullscreen));
    }
    return FALSE;
  });
}

}  // namespace

void install_app_menu(GtkApplication* app, const config::AppContext& context) {
  // The version text is rebuilt from the parsed numbers, so {1, 0, 0} becomes "1.0.0".
  auto* about = new AboutInfo{std::string(context.product.name),
                              std::to_string(context.version.major) + "." +
                                  std::to_string(context.version.minor) + "." +
                                  std::to_string(context.version.patch)};
  g_object_set_data_full(G_OBJECT(app), "sortivo-about", about,
                         [](gpointer p) { guard([&] { delete static_cast<AboutInfo*>(p); }); });
  const GActionEntry entries[] = {
      {"about", on_about, nullptr, nullptr, nullptr, {}},
  };
  // Registered with about as user data, so on_about reads the name and version from it.
  g_action_map_add_action_entries(G_ACTION_MAP(app), entries, 1, about);
  const GActionEntry quit[] = {{"quit", on_quit, nullptr, nullptr, nullptr, {}}};
  // quit gets the application itself as its user data.
  g_action_map_add_action_entries(G_ACTION_MAP(app), quit, 1, app);

  // Editing shortcuts stay with the web view, which handles them itself; an
  // accelerator here would swallow them before the page sees them.
  const char* quit_keys[] = {"<Control>q", nullptr};
  const char* close_keys[] = {"<Control>w", nullptr};
  const char* fullscreen_keys[] = {"F11", nullptr};
  gtk_application_set_accels_for_action(app, "app.quit", quit_keys);
  gtk_application_set_accels_for_action(app, "win.close", close_keys);
  gtk_application_set_accels_for_action(app, "win.fullscreen", fullscreen_keys);

  const std::string product(context.product.name);
  GMenu* bar = g_menu_new();
  // The first submenu is labelled with the product's name, with About and Quit in separate
  // sections.
  append_submenu(bar, product.c_str(), {{{"About", "app.about"}}, {{"Quit", "app.quit"}}});
  append_submenu(bar, "File", {{{"Close Window", "win.close"}}});
  append_submenu(bar, "Edit",
                 {{{"Undo", "win.undo"}, {"Redo", "win.redo"}},
                  {{"Cut", "win.cut"},
                   {"Copy", "win.copy"},
                   {"Paste", "win.paste"},
                   {"Select All", "win.select-all"}}});
  append_submenu(bar, "View", {{{"Full Screen", "win.fullscreen"}}});
  append_submenu(bar, "Window",
                 {{{"Minimize", "win.minimize"}, {"Maximize", "win.maximize"}},
                  {{"Close Window", "win.close"}}});
  GMenu* help = g_menu_new();
  g_menu_append_submenu(bar, "Help", G_MENU_MODEL(help));
  g_object_unref(help);
  // The application holds the menubar from here on, so the local reference is dropped.
  gtk_application_set_menubar(app, G_MENU_MODEL(bar));
  g_object_unref(bar);
}

void add_window_actions(GtkApplicationWindow* window, WebKitWebView* view) {
  for (const auto& [name, command] : kEditing) {
    // name.data() works as a C string because each kEditing key is a string literal. The web view
    // is the user data of each editing action.
    const GActionEntry entry = {name.data(), on_editing, nullptr, nullptr, nullptr, {}};
    g_action_map_add_action_entries(G_ACTION_MAP(window), &entry, 1, view);
  }

  const GActionEntry window_entries[] = {
      {"close", on_close, nullptr, nullptr, nullptr, {}},
      {"minimize", on_minimize, nullptr, nullptr, nullptr, {}},
      {"maximize", on_maximize, nullptr, nullptr, nullptr, {}},
      {"fullscreen", nullptr, nullptr, "false", on_fullscreen_requested, {}},
  };
  // fullscreen is stateful, starting at "false", and has no activate handler. Activating it
  // requests the toggled state, which goes to on_fullscreen_requested. The other three actions
  // receive the window.
  g_action_map_add_action_entries(G_ACTION_MAP(window), window_entries,
                                  G_N_ELEMENTS(window_entries), window);
  // The check state follows the window, whoever changed it: this item, F11
  // or Esc in a full-screen page, or the window manager.
  g_signal_connect(window, "window-state-event", G_CALLBACK(on_window_state), nullptr);
}

}  // namespace sortivo::platform::gtk
