#pragma once

#include <cstdint>

namespace sortivo::assets {

// A uniformly random number from the kernel's secure source (getrandom(2)).
std::uint64_t secure_random_u64();

}  // namespace sortivo::assets
