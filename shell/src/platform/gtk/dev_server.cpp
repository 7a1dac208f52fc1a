/*
 * Probes the development server with one blocking GET. It reports in words when the server does
 * not answer, or answers with something other than the expected page.
 */
#include "platform/gtk/dev_server.h"

#include <libsoup/soup.h>

namespace sortivo::platform::gtk {

std::optional<std::string> check_dev_server(std::string_view url) {
  const std::string address(url);
  const std::string start = "start it with `make dev` (or `npm run dev` in web/)";
  SoupMessage* message = soup_message_new("GET", address.c_str());
  // soup_message_new gives null for text it cannot parse as a URL. This return comes before any
  // session exists, so nothing needs releasing.
  if (message == nullptr) return "the development server address " + address + " is not a URL";

  // At most five seconds, so a server that accepts the connection but never answers still produces
  // a message.
  SoupSession* session = soup_session_new_with_options("timeout", 5u, nullptr);
  soup_session_set_proxy_resolver(session, nullptr);  // loopback, never through a proxy
  GError* error = nullptr;
  GBytes* body = soup_session_send_and_read(session, message, nullptr, &error);
  std::optional<std::string> problem;
  if (body == nullptr) {
    // On failure, error is set, and its message names the cause.
    problem = "the development server at " + address + " does not answer (" + error->message +
              "); " + start;
    g_error_free(error);
  } else {
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(body, &size));
    // A body may come back with no data pointer, so the view falls back to an empty string.
    const std::string_view page(data != nullptr ? data : "", size);
    const unsigned status = soup_message_get_status(message);
    // Vite's page: our mount point plus its client script.
    if (status != SOUP_STATUS_OK || page.find("id=\"root\"") == std::string_view::npos ||
        page.find("/@vite/client") == std::string_view::npos) {
      problem = "something other than the front end's development server answers at " + address +
                " (HTTP status " + std::to_string(status) + "); stop it, then " + start;
    }
    g_bytes_unref(body);
  }
  g_object_unref(session);
  g_object_unref(message);
  return problem;
}

}  // namespace sortivo::platform::gtk
