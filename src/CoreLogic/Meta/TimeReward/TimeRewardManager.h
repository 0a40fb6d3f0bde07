// The idle time reward's saved record: the time from which the reward accrues (restarted by the first
// level of the time-reward talent) and the bundle gathered so far.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Meta::TimeReward {

// The bundle gathered so far.
struct TimeRewardItems {
  int64_t SoftCurrencyAmount = 0;
  int64_t HeroProgressCurrencyAmount = 0;
  // Material id -> count.
  OrderedMap<std::string, int32_t> Materials;

  void AddSoftCurrency(int64_t count) { SoftCurrencyAmount += count; }
  void AddHeroProgressCurrency(int64_t count) { HeroProgressCurrencyAmount += count; }
  void AddMaterials(const Items::MaterialData& materialData, int32_t count) {
    Materials[materialData.ID()] += count;
  }
  void Reset() {
    SoftCurrencyAmount = 0;
    HeroProgressCurrencyAmount = 0;
    Materials.clear();
  }

  // Keys: CoreLogic/Meta/MetaFields.cpp
  static const Json::Fields<TimeRewardItems>& JsonFields();
};

struct TimeRewardState : StateLoading::JsonState<TimeRewardState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Meta.TimeReward.TimeRewardState";
  // Game-clock time from which the reward accrues, milliseconds since 1970 UTC.
  int64_t TakeTimeStamp = 0;
  // Game-clock time of the last accrual check.
  int64_t LastWaitCheckTime = 0;
  TimeRewardItems Items;
  float ScrollsDroped = 0.0f;
  float HeroProgressCurrencyDropped = 0.0f;

  // Keys: CoreLogic/Meta/MetaFields.cpp
  static const Json::Fields<TimeRewardState>& JsonFields();
};

class TimeRewardManager final : public StateManager<TimeRewardState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::TimeRewardManager;

  // `clock` is the game clock.
  TimeRewardManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                    std::shared_ptr<TimeManagement::TimeTool> clock,
                    std::shared_ptr<Talents::TalentManager> talents)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        clock_(std::move(clock)),
        talents_(std::move(talents)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  [[nodiscard]] const TimeRewardState& State() const { return *state_; }

  void Dispose() override { talentConnection_.Disconnect(); }

 protected:
  void CreateNewState() override {
    state_ = std::make_shared<TimeRewardState>();
    state_->TakeTimeStamp = clock_->GetTimestamp().value;
  }
  // The first level of the time-reward talent restarts the accrual; later levels leave it.
  void OnStateLoaded() override {
    talentConnection_ = talents_->OnTalentUpgraded().Connect([this](Talents::TalentType type) {
      if (type == Talents::TalentType::TimeReward && talents_->GetTalentLevel(type) == 1)
        state_->TakeTimeStamp = clock_->GetTimestamp().value;
    });
  }

 private:
  std::shared_ptr<TimeManagement::TimeTool> clock_;
  std::shared_ptr<Talents::TalentManager> talents_;
  Connection talentConnection_;
};

}  // namespace TW::RH::CoreLogic::Meta::TimeReward
