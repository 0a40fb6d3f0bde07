// The saved record of the hero's one persistent battle session. Keys are spelled as the save files have
// them, misspellings included ("RewardIsAppled", "NpcControllState").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/PlayerState.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"
#include "CoreLogic/Characters/ProgressionState.h"
#include "CoreLogic/Currency/BattleCurrencySystemState.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct BattleManagerState : StateLoading::JsonState<BattleManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.BattleLogic.BattleManagerState";

  // Seed of the session's generator; set at session start.
  int32_t BattleSeed = 0;
  // Created by the level track at level 1.
  std::optional<Characters::ProgressionState> ProgressionState;
  // Kept in the format; nothing reads or writes it.
  bool RewardIsAppled = false;
  // Multiplies experience, soft and hero-progress currency of loot.
  float ResourceRate = 1.0f;
  // The chapter in which the session was started; none before.
  std::optional<std::string> ChapterId;
  // The revive window was shown at least once in the session.
  bool TriedReviveOnce = false;
  // A session was started; false in a record made because none was saved.
  bool HasSavedSession = true;
  Currency::BattleCurrencySystemState CurrencyState;
  BattleInventoryState InventoryState;
  // Created by the hero's model, which shares it.
  std::shared_ptr<BattleLogic::PlayerState> PlayerState;
  AbilitySystemState AbilityState;
  // Created with the level-up system.
  std::optional<LevelUpSystemState> LevelUpState;
  AngelSystemState AngelState;
  DemonSystemState DemonState;
  LuckyWheelSystemState LuckyWheelState;
  NpcControllSystemState NpcControllState;
  BattleLogic::EngineerSystemState EngineerSystemState;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<BattleManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
