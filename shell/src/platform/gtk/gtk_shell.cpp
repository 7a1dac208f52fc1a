// The desktop shell on GTK 3 + WebKitGTK: the only place that runs GTK.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/callback_boundary.h"
#include "platform/gtk/app_menu.h"
#ifdef SORTIVO_DEV_SERVER
#include "platform/gtk/dev_server.h"
#endif
#include "platform/gtk/main_window.h"
#include "platform/gtk/page_containment.h"
#include "platform/gtk/quit_signals.h"
#include "platform/gtk/scheme_handler.h"
#include "platform/gtk/serving.h"
#include "platform/gtk/test_hooks.h"
#include "platform/shell.h"

namespace sortivo::platform {

namespace {

// Everything the running shell holds, released in reverse order when run()
// returns: the web context (whose share keeps the serving state alive for as
// long as it may still ask for a page) before the rest.
class ShellState {
 public:
  explicit ShellState(config::AppContext built)
      : serving_(std::make_shared<const gtk::Serving>(std::move(built))),
        rules_(gtk::page_rules(serving_->context.origin)),
        web_context_(webkit_web_context_new()) {
    g_weak_ref_init(&main_view_, nullptr);
    gtk::register_app_scheme(web_context_, serving_);
    gtk::refuse_downloads(web_context_);
    gtk::deny_notifications(web_context_, rules_);
    gtk::allow_automation(web_context_);
  }
  ~ShellState() {
    g_weak_ref_clear(&main_view_);
    g_object_unref(web_context_);
  }
  ShellState(const ShellState&) = delete;
  ShellState& operator=(const ShellState&) = delete;

  const config::AppContext& context() const { return serving_->context; }

  void on_startup(GtkApplication* app) const { gtk::install_app_menu(app, context()); }

  void on_activate(GtkApplication* app) {
    if (gpointer view = g_weak_ref_get(&main_view_)) {  // only one main window
      g_object_unref(view);
      return;
    }
    const gtk::MainWindow main = gtk::create_main_window(app, context(), web_context_, rules_);
    g_weak_ref_set(&main_view_, main.view);
    gtk::offer_to_automation(web_context_, main.view);
  }

 private:
  std::shared_ptr<const gtk::Serving> serving_;
  gtk::PageRules rules_;
  WebKitWebContext* web_context_;
  GWeakRef main_view_;  // the window owns the view
};

void on_startup(GApplication* app, gpointer state) noexcept {
  guard([&] { static_cast<ShellState*>(state)->on_startup(GTK_APPLICATION(app)); });
}

void on_activate(GApplication* app, gpointer state) noexcept {
  guard([&] { static_cast<ShellState*>(state)->on_activate(GTK_APPLICATION(app)); });
}

}  // namespace

Builder default_builder() {
  return Builder{[](std::string_view) { return false; }, nullptr};
}

std::optional<std::string> run(Builder builder, config::AppContext context) {
  set_escape_handler(builder.on_escape);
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

  ShellState state(std::move(context));
  const std::string id(state.context().product.identifier);
  GtkApplication* app = gtk_application_new(id.c_str(), G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "startup", G_CALLBACK(on_startup), &state);
  g_signal_connect(app, "activate", G_CALLBACK(on_activate), &state);
  int status = 0;
  {
    const gtk::QuitSignals quit_signals(G_APPLICATION(app));
    status = g_application_run(G_APPLICATION(app), 0, nullptr);
  }
  // The windows are gone; the application goes before the state it calls.
  g_object_unref(app);
  if (status != 0) return "the event loop ended with status " + std::to_string(status);
  return std::nullopt;
}

}  // namespace sortivo::platform
