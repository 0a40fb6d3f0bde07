// The festival's mini-games. So far only the kinds of mini-game are defined.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Festivals {

class FestivalMiniGamesManager {
 public:
  enum class MiniGameType : int32_t { Pinata = 0, HideAndSeek = 1 };
};

}  // namespace TW::RH::CoreLogic::Festivals
