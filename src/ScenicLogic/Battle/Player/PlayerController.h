// The hero's controller on the stage. One template of it exists per hero and skin; the copy made at a
// chapter load starts inactive until the battle places it.
#pragma once

#include <string_view>

#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Battle::Player {

class PlayerController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.PlayerController";
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
