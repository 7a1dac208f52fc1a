#pragma once

#include <filesystem>

namespace sortivo::platform {

// Whether the web view composites its layers with OpenGL. On a GPU that is
// faster and smoother. Without one, every OpenGL the web engine can get is
// Mesa's rasteriser on the CPU: measured under a virtual display, compositing
// there costs the web process about 100 MiB and delays the first paint, and
// the animations' frame times gain nothing.
enum class Compositing { on, off };

// The web engine renders through a DRM render node ("renderD128" ...) when
// it can open one; no usable node in dri_dir means software OpenGL. A
// query of GL_RENDERER instead would load the GL driver (and LLVM) into
// this process too.
Compositing compositing_for(const std::filesystem::path& dri_dir);

}  // namespace sortivo::platform
