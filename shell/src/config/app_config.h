#pragma once

#include <array>
#include <string_view>

namespace sortivo::config {

struct ProductIdentity {
  std::string_view name;
  std::string_view version;
  std::string_view identifier;
};

struct PackageIdentity {
  std::string_view name;
  std::string_view version;
  std::string_view authors;
  std::string_view description;
  std::string_view package_name;
};

// Sizes in logical pixels.
struct WindowDefinition {
  std::string_view label;
  std::string_view title;
  int width;
  int height;
  int min_width;
  int min_height;
  bool resizable;
  bool decorations;
  bool center;
  bool focus;
  bool visible;
  bool maximized;
  bool fullscreen;
  bool devtools;
  bool zoom_hotkeys;
};

inline constexpr ProductIdentity kProduct{"Sortivo", "1.0.0", "com.wexworks.sortivo"};

inline constexpr PackageIdentity kPackage{"Sortivo", "1.0.0", "Bravik",
                                          "Sortivo - Inventory Grading System", "sortivo"};

inline constexpr WindowDefinition kMainWindow{
    .label = "main",
    .title = "Sortivo | Wexworks",
    .width = 1280,
    .height = 800,
    .min_width = 900,
    .min_height = 600,
    .resizable = true,
    .decorations = true,
    .center = false,
    .focus = true,
    .visible = true,
    .maximized = false,
    .fullscreen = false,
    .devtools = false,
    .zoom_hotkeys = false,
};

// The application origin: a private scheme with a fixed host.
inline constexpr std::string_view kScheme = "sortivo";
inline constexpr std::string_view kOrigin = "sortivo://localhost";
inline constexpr std::string_view kStartUrl = "sortivo://localhost/";

// Where a development build points its web view instead. Only that build
// names these, so the shipped executable never carries the address.
inline constexpr std::string_view kDevServerOrigin = "http://127.0.0.1:5173";
inline constexpr std::string_view kDevServerUrl = "http://127.0.0.1:5173/";

// What the shell serves and shows: the scheme it answers, the origin the
// main window may show and the address it starts at.
struct AppOrigin {
  std::string_view scheme;
  std::string_view origin;
  std::string_view start_url;
};

inline constexpr AppOrigin kAppOrigin{kScheme, kOrigin, kStartUrl};

inline constexpr std::array<std::string_view, 5> kBundleIcons = {
    "icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
    "icons/icon.ico"};

}  // namespace sortivo::config
