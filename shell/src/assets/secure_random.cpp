#include "assets/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

namespace sortivo::assets {

std::uint64_t secure_random_u64() {
  std::uint64_t value = 0;
  auto* out = reinterpret_cast<unsigned char*>(&value);
  std::size_t filled = 0;
  while (filled < sizeof value) {
    const ssize_t n = getrandom(out + filled, sizeof value - filled, 0);
    if (n > 0) {
      filled += static_cast<std::size_t>(n);
    } else if (errno != EINTR) {
      // A predictable nonce would defeat the policy; refuse to go on.
      std::abort();
    }
  }
  return value;
}

}  // namespace sortivo::assets
