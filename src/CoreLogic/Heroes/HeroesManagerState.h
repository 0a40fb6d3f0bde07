// The heroes' saved record: the selected hero and one state per configured hero (kept for heroes that
// are no longer configured).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Heroes/HeroState.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Heroes {

struct HeroesManagerState : StateLoading::JsonState<HeroesManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Heroes.HeroesManagerState";

  std::string SelectedHero;
  OrderedMap<std::string, HeroState> HeroStatesById;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroesManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Heroes
