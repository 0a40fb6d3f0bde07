// One rolled drop: the experience and currencies a kill or a prize credits at once, and the hearts and
// items the scene spawns.
#pragma once

#include <cstdint>
#include <string>

#include "Common/OrderedMap.h"

namespace TW::RH::CoreLogic::Loot {

struct Loot {
  // Scaled by the hero's level multiplier and the session's resource rate when credited.
  float Experience = 0.0f;
  int64_t Gold = 0;
  // Soft currency, scaled by the resource rate.
  float Crystals = 0.0f;
  // Hero-progress currency, scaled by the resource rate.
  int32_t Souls = 0;
  int64_t Amethysts = 0;
  int64_t Festival = 0;
  int64_t BloodEssence = 0;
  int32_t HeartCount = 0;
  int64_t RecurringEvent = 0;
  int64_t HomewardBone = 0;
  OrderedMap<std::string, int32_t> LootObjects;
};

}  // namespace TW::RH::CoreLogic::Loot
