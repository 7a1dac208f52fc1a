// The desktop shell on GTK 3 + WebKitGTK: the only place that runs GTK.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "assets/request_handler.h"
#include "assets/secure_random.h"
#include "config/app_config.h"
#include "platform/gtk/app_menu.h"
#ifdef SORTIVO_DEV_SERVER
#include "platform/gtk/dev_server.h"
#endif
#include "platform/gtk/main_window.h"
#include "platform/gtk/quit_signals.h"
#include "platform/gtk/scheme_handler.h"
#include "platform/gtk/test_hooks.h"
#include "platform/shell.h"

namespace sortivo::platform {

namespace {

// The development build shows the front end's dev server (hot reload); the
// product always shows its own compiled-in origin.
#ifdef SORTIVO_DEV_SERVER
constexpr std::string_view kWebViewStart = config::kDevServerUrl;
#else
constexpr std::string_view kWebViewStart = config::kStartUrl;
#endif

struct ShellState {
  explicit ShellState(config::AppContext built)
      : context(std::move(built)),
        handler(context.assets, config::kOrigin, context.policy, assets::secure_random_u64) {}

  config::AppContext context;
  assets::RequestHandler handler;
  WebKitWebContext* web_context = nullptr;
  WebKitWebView* main_view = nullptr;
};

void on_startup(GApplication* app, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  gtk::install_app_menu(GTK_APPLICATION(app), state->context);
}

void on_activate(GApplication* app, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  if (state->main_view != nullptr) return;  // only one main window
  const std::string start(kWebViewStart);
  state->main_view = gtk::create_main_window(GTK_APPLICATION(app), state->context,
                                             state->web_context, start.c_str())
                         .view;
}

}  // namespace

Builder default_builder() {
  return Builder{[](std::string_view) { return false; }};
}

std::optional<std::string> run(Builder, config::AppContext context) {
  // GTK 3 names the Wayland app id after the program: the identifier, which
  // is also the desktop entry's name, so desktops match the window to it.
  g_set_prgname(std::string(context.product.identifier).c_str());
  g_set_application_name(std::string(context.product.name).c_str());
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = std::getenv("DISPLAY");
    return std::string("cannot open display") + (display && *display ? ": " : "") +
           (display ? display : "");
  }
  // X11's WM_CLASS class stays the product name, as the desktop entry's
  // StartupWMClass says.
  gdk_set_program_class(std::string(context.product.name).c_str());
#ifdef SORTIVO_DEV_SERVER
  if (auto problem = gtk::check_dev_server(config::kDevServerUrl)) return problem;
#endif

  // Lives until the process ends: WebKit may still deliver scheme requests
  // while it shuts down.
  static std::unique_ptr<ShellState> shell;
  shell = std::make_unique<ShellState>(std::move(context));
  ShellState* state = shell.get();
  state->web_context = webkit_web_context_get_default();
  gtk::register_app_scheme(state->web_context, &state->handler);
  gtk::allow_automation(state->web_context, &state->main_view);

  const std::string id(state->context.product.identifier);
  GtkApplication* app = gtk_application_new(id.c_str(), G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "startup", G_CALLBACK(on_startup), state);
  g_signal_connect(app, "activate", G_CALLBACK(on_activate), state);
  gtk::quit_on_signals(G_APPLICATION(app));
  const int status = g_application_run(G_APPLICATION(app), 0, nullptr);
  g_object_unref(app);
  if (status != 0) return "the event loop ended with status " + std::to_string(status);
  return std::nullopt;
}

}  // namespace sortivo::platform
