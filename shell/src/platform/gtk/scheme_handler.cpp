/*
 * Serves the application scheme from the request handler. register_app_scheme gives WebKit a heap
 * copy of the shared_ptr to Serving, which is deleted when the context drops the scheme.
 * on_request passes each request's full URI to the handler, and reply wraps the Response it
 * returns into a WebKit scheme response.
 */
#include "platform/gtk/scheme_handler.h"

#include <string>

#include "platform/callback_boundary.h"

namespace sortivo::platform::gtk {

namespace {

using SharedServing = std::shared_ptr<const Serving>;

void reply(WebKitURISchemeRequest* request, assets::Response response) {
  // The body moves into GBytes without a copy.
  auto* body = new std::string(std::move(response.body));
  // The free function deletes the string only when the last reference to the GBytes goes, so the
  // body outlives the stream that reads it.
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* answer =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  // Only 200 is sent with the reason phrase OK; every other status is sent with Internal Server
  // Error.
  webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response.status),
                                        response.status == 200 ? "OK" : "Internal Server Error");

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    const std::string header_name(name);
    soup_message_headers_append(headers, header_name.c_str(), value.c_str());
    // Without an explicit content type WebKit interrupts the frame load.
    if (name == "Content-Type") webkit_uri_scheme_response_set_content_type(answer, value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(answer, headers);

  webkit_uri_scheme_request_finish_with_response(request, answer);
  // Drops this function's own references to the response, the stream and the bytes.
  g_object_unref(answer);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) noexcept {
  guard([&] {
    const Serving& serving = **static_cast<const SharedServing*>(data);
    // The full URI: a root load may arrive with an empty path.
    reply(request, serving.handler.handle(webkit_uri_scheme_request_get_uri(request)));
  });
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, std::shared_ptr<const Serving> serving) {
  const std::string scheme(serving->context.origin.scheme);
  webkit_web_context_register_uri_scheme(
      context, scheme.c_str(), on_request, new SharedServing(std::move(serving)),
      [](gpointer p) { guard([&] { delete static_cast<SharedServing*>(p); }); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Registered as secure, so its pages count as a secure context, and as CORS-enabled, so
  // cross-origin requests to it can use CORS.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace sortivo::platform::gtk
