#pragma once

#include <gio/gio.h>

#include <array>

namespace sortivo::platform::gtk {

// SIGTERM (logout, a service manager), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closing) end the application as its Quit item does:
// the event loop ends and the process exits with 0, instead of dying by the
// signal. Handled on the main loop, not in a signal handler; the handling
// lasts as long as this object, which must not outlive app.
class QuitSignals {
 public:
  explicit QuitSignals(GApplication* app);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  std::array<guint, 3> sources_{};
};

}  // namespace sortivo::platform::gtk
