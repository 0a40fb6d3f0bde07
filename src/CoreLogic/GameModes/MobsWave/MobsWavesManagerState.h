// The saved record of the mob-wave arena: the level of the last checkpoint banked, and how the last run
// ended.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::GameModes::MobsWave {

struct MobsWavesManagerState : StateLoading::JsonState<MobsWavesManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.GameModes.MobsWave.MobsWavesManagerState";

  // Level of the last checkpoint wave cleared; waves at or below it are skipped.
  int32_t MaxAchievedLevel = 0;
  // A run has ended (at a checkpoint or by the hero's death).
  bool AlreadyPlayed = false;
  // The last run recorded ended at a checkpoint, not by a death.
  bool LastResultSuccessful = false;

  // Keys: CoreLogic/GameModes/GameModesFields.cpp
  static const Json::Fields<MobsWavesManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave
