// How the player would be authenticated; read from the configuration and kept, switches nothing.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic {

enum class AuthMode : int32_t { Local = 0, Network = 1 };

}  // namespace TW::RH::CoreLogic
