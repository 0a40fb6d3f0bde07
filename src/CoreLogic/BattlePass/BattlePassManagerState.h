// The saved battle pass: the active season's progress, the passes bought and not yet used, and what the
// last ended season left unclaimed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::BattlePass {

// Validate fills this when a season ends with claims still open, and it is dropped once paid.
struct FinishedBattlePassRewards {
  std::string SeasonId;
  // No value means that track left nothing; LeftoversOfActiveSeason doesn't store an empty list.
  std::optional<std::vector<int32_t>> NotTakenFreeRewards;
  std::optional<std::vector<int32_t>> NotTakenPremiumRewards;
  // Both counts stay 0 unless additional draws were due; 5 available and 2 collected leave 3.
  int32_t AvailableAdditionalRewards = 0;
  int32_t CollectedAdditionalRewards = 0;

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<FinishedBattlePassRewards>& JsonFields();
};

struct BattlePassProcessorState {
  std::optional<std::string> SeasonId;
  int32_t Experience = 0;
  bool StartWindowShowed = false;
  bool FinishWindowShowed = false;
  bool IsNotificationShowed = false;
  bool IsPremiumEnabled = false;
  // Passes waiting for a season. Activation takes one away, and the count outlives the season
  // reset.
  int32_t PremiumBoughtCount = 0;
  // Level indexes reached and not yet claimed, each listed once; a new season starts with index 0.
  std::vector<int32_t> NotTakenFreeRewards;
  std::vector<int32_t> NotTakenPremiumRewards;
  // The total earned this season, not the remainder: claims raise the collected count instead.
  int32_t AvailableAdditionalRewards = 0;
  int32_t CollectedAdditionalRewards = 0;
  std::shared_ptr<BattlePass::FinishedBattlePassRewards> FinishedBattlePassRewards;

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassProcessorState>& JsonFields();
};

struct BattlePassManagerState : StateLoading::JsonState<BattlePassManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.BattlePass.BattlePassManagerState";

  std::shared_ptr<BattlePassProcessorState> ProcessorState;

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattlePass
