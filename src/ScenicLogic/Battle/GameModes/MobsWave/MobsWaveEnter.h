// The mob-wave entrance in the chapter world: walking in opens the entry window, unless a run is going
// on or ended less than a second ago.
#pragma once

#include <string_view>

#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

class MobsWaveEnter final : public Battle::UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.MobsWave.MobsWaveEnter";

 protected:
  void OnPlayerInTrigger() override;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
