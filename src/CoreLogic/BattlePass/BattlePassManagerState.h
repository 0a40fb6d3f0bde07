// The saved battle pass: the active season's progress, the passes bought and not yet used, and what the
// last ended season left unclaimed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::BattlePass {

struct FinishedBattlePassRewards {
  std::string SeasonId;
  std::optional<std::vector<int32_t>> NotTakenFreeRewards;
  std::optional<std::vector<int32_t>> NotTakenPremiumRewards;
  int32_t AvailableAdditionalRewards = 0;
  int32_t CollectedAdditionalRewards = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = FinishedBattlePassRewards;
    static const auto fields = MakeFields<S>(
        Field("SeasonId", &S::SeasonId), Field("NotTakenFreeRewards", &S::NotTakenFreeRewards),
        Field("NotTakenPremiumRewards", &S::NotTakenPremiumRewards),
        Field("AvailableAdditionalRewards", &S::AvailableAdditionalRewards),
        Field("CollectedAdditionalRewards", &S::CollectedAdditionalRewards));
    return fields;
  }
};

struct BattlePassProcessorState {
  std::optional<std::string> SeasonId;
  int32_t Experience = 0;
  bool StartWindowShowed = false;
  bool FinishWindowShowed = false;
  bool IsNotificationShowed = false;
  bool IsPremiumEnabled = false;
  int32_t PremiumBoughtCount = 0;
  std::vector<int32_t> NotTakenFreeRewards;
  std::vector<int32_t> NotTakenPremiumRewards;
  int32_t AvailableAdditionalRewards = 0;
  int32_t CollectedAdditionalRewards = 0;
  std::shared_ptr<BattlePass::FinishedBattlePassRewards> FinishedBattlePassRewards;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = BattlePassProcessorState;
    static const auto fields = MakeFields<S>(
        Field("SeasonId", &S::SeasonId), Field("Experience", &S::Experience),
        Field("StartWindowShowed", &S::StartWindowShowed), Field("FinishWindowShowed", &S::FinishWindowShowed),
        Field("IsNotificationShowed", &S::IsNotificationShowed), Field("is_p", &S::IsPremiumEnabled),
        Field("pr_c", &S::PremiumBoughtCount), Field("NotTakenFreeRewards", &S::NotTakenFreeRewards),
        Field("NotTakenPremiumRewards", &S::NotTakenPremiumRewards),
        Field("AvailableAdditionalRewards", &S::AvailableAdditionalRewards),
        Field("CollectedAdditionalRewards", &S::CollectedAdditionalRewards),
        Field("FinishedBattlePassRewards", &S::FinishedBattlePassRewards));
    return fields;
  }
};

struct BattlePassManagerState : StateLoading::JsonState<BattlePassManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.BattlePass.BattlePassManagerState";

  std::shared_ptr<BattlePassProcessorState> ProcessorState;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = BattlePassManagerState;
    static const auto fields = MakeFields<S>(Field("ProcessorState", &S::ProcessorState));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattlePass
