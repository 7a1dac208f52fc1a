#pragma once

#include <string_view>

namespace sortivo::assets {

// The type by the request name's extension (the text after its last ".").
std::string_view mime_for_extension(std::string_view request_name);

// Signature first (unless the name ends with ".svg"; text/plain does not
// count), else the extension table.
std::string_view mime_type(std::string_view request_name, std::string_view content);

}  // namespace sortivo::assets
