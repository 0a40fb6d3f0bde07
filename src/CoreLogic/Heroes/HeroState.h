// One hero's saved state: his level, whether he is owned and seen, and his skin; an entry of the heroes'
// saved record.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Heroes {

struct HeroState {
  std::string Id;
  // From 1.
  int32_t Level = 1;
  // Owned.
  bool IsBought = false;
  std::string SelectedSkin;
  // The player has seen the hero (badge).
  bool IsDiscovered = false;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Heroes
