// The dungeons as the definitions describe them: their common settings and one row per dungeon.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Dungeons::Data {

struct DungeonsCommonData {
  float IncreasePercent = 0.0f;
  float DecreasePercent = 0.0f;
  float MinPercent = 0.0f;

  // Keys: CoreLogic/Dungeons/DungeonsFields.cpp
  static const Json::Fields<DungeonsCommonData>& JsonFields();
};

struct DungeonsData : Common::Data::Entity {
  int64_t Cooldown = 0;
  bool DecreaseStatsOnFail = false;

  // Keys: CoreLogic/Dungeons/DungeonsFields.cpp
  static const Json::Fields<DungeonsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Dungeons::Data
