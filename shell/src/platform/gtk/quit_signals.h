#pragma once

#include <gio/gio.h>

namespace sortivo::platform::gtk {

// SIGTERM (logout, a service manager), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closing) end the application as its Quit item does:
// the event loop ends and the process exits with 0, instead of dying by the
// signal. Handled on the main loop, not in a signal handler.
void quit_on_signals(GApplication* app);

}  // namespace sortivo::platform::gtk
