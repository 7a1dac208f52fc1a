/*
 * Turns SIGTERM, SIGINT and SIGHUP into the application's quit action, using GLib Unix signal
 * sources that QuitSignals adds when it is constructed and removes when it is destroyed.
 */
#include "platform/gtk/quit_signals.h"

#include <glib-unix.h>

#include <csignal>

#include "platform/callback_boundary.h"

namespace sortivo::platform::gtk {

namespace {

gboolean on_signal(gpointer data) noexcept {
  guard([&] {
    auto* app = G_APPLICATION(data);
    // The same action as the menu's Quit, so both end the same way.
    if (g_action_group_has_action(G_ACTION_GROUP(app), "quit")) {
      g_action_group_activate_action(G_ACTION_GROUP(app), "quit", nullptr);
    } else {
      g_application_quit(app);
    }
  });
  // The source stays installed, so a later signal triggers quit again.
  return G_SOURCE_CONTINUE;
}

}  // namespace

QuitSignals::QuitSignals(GApplication* app) {
  constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sources_[i] = g_unix_signal_add(kSignals[i], on_signal, app);
}

QuitSignals::~QuitSignals() {
  for (const guint source : sources_) g_source_remove(source);
}

}  // namespace sortivo::platform::gtk
