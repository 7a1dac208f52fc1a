#include "platform/gtk/main_window.h"

#include <string>

#include "platform/gtk/app_menu.h"
#include "platform/gtk/page_containment.h"
#include "platform/gtk/page_recovery.h"
#include "platform/gtk/test_hooks.h"

namespace sortivo::platform::gtk {

namespace {

void set_icon(GtkWindow* window, const config::AppContext& context) {
  GBytes* pixels = g_bytes_new_static(context.window_icon.data(), context.window_icon.size());
  GdkPixbuf* icon = gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, 32, 32, 32 * 4);
  gtk_window_set_icon(window, icon);
  g_object_unref(icon);
  g_bytes_unref(pixels);
}

WebKitWebView* new_web_view(const config::WindowDefinition& def, WebKitWebContext* web_context) {
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                            "is-controlled-by-automation",
                                            kAutomationBuild ? TRUE : FALSE, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, def.devtools);
  webkit_settings_set_enable_javascript(settings, TRUE);
  if (kAutomationBuild) webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  // Accelerated compositing stays the engine's default. Off, the page's
  // process is about 100 MiB lighter under software GL, but a released press
  // spring then dips below its rest value before it rises: the animations
  // would change.
  // The page has no use for a camera or microphone: no capture API at all.
  webkit_settings_set_enable_media_stream(settings, FALSE);
  // The page's minimum, so the window can never be resized below it.
  gtk_widget_set_size_request(GTK_WIDGET(view), def.min_width, def.min_height);
  return view;
}

}  // namespace

MainWindow create_main_window(GtkApplication* app, const config::AppContext& context,
                              WebKitWebContext* web_context, const PageRules& rules) {
  const config::WindowDefinition& def = context.main_window;
  auto* window = GTK_APPLICATION_WINDOW(gtk_application_window_new(app));
  GtkWindow* gtk_window = GTK_WINDOW(window);
  const std::string title(def.title);
  // Set once; nothing copies the page's title onto the window.
  gtk_window_set_title(gtk_window, title.c_str());
  gtk_window_set_resizable(gtk_window, def.resizable);
  gtk_window_set_decorated(gtk_window, def.decorations);
  gtk_window_set_focus_on_map(gtk_window, def.focus);
  if (def.center) gtk_window_set_position(gtk_window, GTK_WIN_POS_CENTER);
  set_icon(gtk_window, context);

  WebKitWebView* view = new_web_view(def, web_context);
  contain_page(view, rules);

  // Our own menubar from the application's menu, so its height is known
  // before the window is sized.
  gtk_application_window_set_show_menubar(window, FALSE);
  GtkWidget* menubar = gtk_menu_bar_new_from_model(gtk_application_get_menubar(app));
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(box), menubar, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), recoverable_page(view, rules), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  gtk_widget_show_all(box);
  int menubar_height = 0;
  gtk_widget_get_preferred_height(menubar, nullptr, &menubar_height);
  gtk_window_set_default_size(gtk_window, def.width, def.height + menubar_height);

  // window.close() from the page, or a driver ending its session.
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);

  add_window_actions(window, view);
  webkit_web_view_load_uri(view, rules.start_uri.c_str());
  if (def.maximized) gtk_window_maximize(gtk_window);
  if (def.fullscreen) gtk_window_fullscreen(gtk_window);
  if (def.visible) gtk_widget_show(GTK_WIDGET(window));
  if (def.focus) gtk_widget_grab_focus(GTK_WIDGET(view));
  return MainWindow{window, view};
}

}  // namespace sortivo::platform::gtk
