#include "platform/gtk/quit_signals.h"

#include <glib-unix.h>

#include <csignal>
#include <initializer_list>

namespace sortivo::platform::gtk {

namespace {

gboolean on_signal(gpointer data) {
  auto* app = G_APPLICATION(data);
  // The same action as the menu's Quit, so both end the same way.
  if (g_action_group_has_action(G_ACTION_GROUP(app), "quit")) {
    g_action_group_activate_action(G_ACTION_GROUP(app), "quit", nullptr);
  } else {
    g_application_quit(app);
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

void quit_on_signals(GApplication* app) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(signal, on_signal, app);
}

}  // namespace sortivo::platform::gtk
