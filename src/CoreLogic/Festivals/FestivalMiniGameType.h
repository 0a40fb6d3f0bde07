// The festival's two mini-games.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Festivals {

enum class MiniGameType : int32_t { Pinata = 0, HideAndSeek = 1 };

}  // namespace TW::RH::CoreLogic::Festivals
