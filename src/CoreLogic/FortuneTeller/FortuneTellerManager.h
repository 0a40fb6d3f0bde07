// The fortune teller's daily allowance of special wheels for a rewarded video, restored every day.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/FortuneTeller/FortuneTellerData.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::FortuneTeller {

// The saved part of the allowance. The maximum is not stored here: it comes from the definitions
// on each load.
struct FortuneTellerState : StateLoading::JsonState<FortuneTellerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.FortuneTeller.FortuneTellerState";
  // Special wheels left today.
  int32_t ADSpecialRewards = 0;

  // Keys: CoreLogic/FortuneTeller/FortuneTellerFields.cpp
  static const Json::Fields<FortuneTellerState>& JsonFields();
};

// The count lives in state_ and its limit in data_. CanShowSpecialWheel tells whether a wheel is
// left, and ADSpecialRewardUse takes one.
class FortuneTellerManager final : public StateManager<FortuneTellerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::FortuneTellerManager;

  FortuneTellerManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                       std::shared_ptr<Defaults::DefsManager> defs,
                       Container::LazyDependency<TimeManagement::IDayRestored> dayRestored)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        dayRestored_(std::move(dayRestored)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] int32_t ADSpecialRewards() const { return state_->ADSpecialRewards; }
  // Kept within 0 and the day's maximum.
  void SetADSpecialRewards(int32_t value) {
    // With a maximum of 5, 7 becomes 5 and -1 becomes 0. The inner max turns a negative maximum
    // into 0, since std::clamp is undefined when its upper bound is below its lower one.
    state_->ADSpecialRewards = std::clamp(value, 0, std::max(0, data_.ADMaxSpecialRewards));
  }
  [[nodiscard]] bool CanShowSpecialWheel() const { return state_->ADSpecialRewards > 0; }
  // One special wheel used, and the save hooks; nothing at 0.
  void ADSpecialRewardUse();
  // Back to the day's maximum, without the save hooks.
  void RestoreViews() { SetADSpecialRewards(data_.ADMaxSpecialRewards); }

  // The connected callback captures this, so it must be cut before the manager goes away.
  void Dispose() override { dayConnection_.Disconnect(); }

 protected:
  // Starts at 0; OnStateLoaded fills it, once the maximum is known.
  void CreateNewState() override { state_ = std::make_shared<FortuneTellerState>(); }
  void OnStateLoaded() override;

 private:
  std::shared_ptr<Defaults::DefsManager> defs_;
  // Resolved in OnStateLoaded; when it yields nothing, no daily refill is connected.
  Container::LazyDependency<TimeManagement::IDayRestored> dayRestored_;
  // A copy of the settings. Until OnStateLoaded fills it the maximum is 0, so a count set earlier
  // ends at 0.
  FortuneTellerData data_;
  Connection dayConnection_;
};

}  // namespace TW::RH::CoreLogic::FortuneTeller
