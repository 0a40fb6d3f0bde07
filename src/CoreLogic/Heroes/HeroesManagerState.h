// The heroes' saved record: the selected hero and one state per configured hero (kept for heroes that
// are no longer configured).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = HeroState;
    static const auto fields =
        MakeFields<S>(Field("Id", &S::Id), Field("Level", &S::Level), Field("IsBought", &S::IsBought),
                      Field("SelectedSkin", &S::SelectedSkin), Field("IsDiscovered", &S::IsDiscovered));
    return fields;
  }
};

struct HeroesManagerState : StateLoading::JsonState<HeroesManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Heroes.HeroesManagerState";

  std::string SelectedHero;
  TW::RH::Common::OrderedMap<std::string, HeroState> HeroStatesById;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = HeroesManagerState;
    static const auto fields =
        MakeFields<S>(Field("SelectedHero", &S::SelectedHero), Field("HeroStatesById", &S::HeroStatesById));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Heroes
