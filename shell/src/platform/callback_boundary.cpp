#include "platform/callback_boundary.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace sortivo::platform {

namespace {
std::atomic<EscapeHandler> handler{nullptr};
}  // namespace

void set_escape_handler(EscapeHandler h) noexcept { handler.store(h); }

void escaped(std::string_view what) noexcept {
  if (EscapeHandler h = handler.load()) h(what);
  // Without a handler (or one that returned) there is still no way back into
  // the C frame that called us.
  std::fprintf(stderr, "sortivo: an exception escaped a callback: %.*s\n",
               static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace sortivo::platform
