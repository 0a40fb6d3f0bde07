// The heroes' saved record: the selected hero and one state per configured hero (kept for heroes that
// are no longer configured).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/StateLoading/JsonState.h"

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

struct HeroesManagerState : StateLoading::JsonState<HeroesManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Heroes.HeroesManagerState";

  std::string SelectedHero;
  OrderedMap<std::string, HeroState> HeroStatesById;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroesManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Heroes
