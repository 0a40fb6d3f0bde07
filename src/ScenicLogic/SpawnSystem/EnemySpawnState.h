// The saved memory of the world's enemies, keyed by spawn point name: when each point's enemy was last
// killed, how far each progressive point has advanced, and which once-only points are spent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH {

struct EnemySpawnState : CoreLogic::StateLoading::JsonState<EnemySpawnState> {
  static constexpr std::string_view kFullTypeName = "EnemySpawnState";

  // Game-clock milliseconds of the last kill; 0 once the point has spawned again.
  TW::RH::Common::OrderedMap<std::string, int64_t> EnemyDeathState;
  // Kills counted per progressive point, capped at its stage count; absent means 0.
  TW::RH::Common::OrderedMap<std::string, int32_t> EnemyLevels;
  // Once-only points whose enemy was killed; each name once, in the order they were spent.
  std::vector<std::string> SingleSpawn;

  // Keys: ScenicLogic/SpawnSystem/SpawnSystemFields.cpp
  static const TW::RH::Common::Json::Fields<EnemySpawnState>& JsonFields();
};

}  // namespace TW::RH
