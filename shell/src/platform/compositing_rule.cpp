/*
 * Chooses the compositing mode from the render nodes found under a DRI directory.
 */
#include "platform/compositing_rule.h"

#include <unistd.h>

#include <system_error>

namespace sortivo::platform {

Compositing compositing_for(const std::filesystem::path& dri_dir) {
  std::error_code error;
  // A missing or unreadable directory sets error and ends the loop, giving off. The first renderD
  // node that can be both read and written gives on.
  for (std::filesystem::directory_iterator it(dri_dir, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("renderD", 0) == 0 && access(it->path().c_str(), R_OK | W_OK) == 0)
      return Compositing::on;
  }
  return Compositing::off;
}

}  // namespace sortivo::platform
