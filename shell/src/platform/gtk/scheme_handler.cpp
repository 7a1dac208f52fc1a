#include "platform/gtk/scheme_handler.h"

#include <string>

#include "config/app_config.h"

namespace sortivo::platform::gtk {

namespace {

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto* handler = static_cast<const assets::RequestHandler*>(data);
  // The full URI: a root load may arrive with an empty path.
  assets::Response response = handler->handle(webkit_uri_scheme_request_get_uri(request));

  // The body moves into GBytes without a copy.
  auto* body = new std::string(std::move(response.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* reply =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status),
                                        response.status == 200 ? "OK" : "Internal Server Error");

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    const std::string header_name(name);
    soup_message_headers_append(headers, header_name.c_str(), value.c_str());
    // Without an explicit content type WebKit interrupts the frame load.
    if (name == "Content-Type") webkit_uri_scheme_response_set_content_type(reply, value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(reply, headers);

  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const assets::RequestHandler* handler) {
  const std::string scheme(config::kScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer,
                                         const_cast<assets::RequestHandler*>(handler), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace sortivo::platform::gtk
