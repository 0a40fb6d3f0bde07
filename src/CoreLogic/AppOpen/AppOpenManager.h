// Decides whether an app-open advert may show when the game starts and when it comes back from the
// background: it counts the starts of each calendar day (of the game clock) and keeps the cooldowns. It
// shows nothing itself; an active no-ads purchase switches both kinds off.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/AppOpen/Data/AppOpenDataContainer.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::AppOpen {

struct AppOpenManagerState : StateLoading::JsonState<AppOpenManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.AppOpen.AppOpenManagerState";
  // The day of the starts being counted (ms since 1970 UTC), moved to the moment of each start advert.
  int64_t LastDayLoadingAppShowed = 0;
  int32_t EntersCountByDay = 0;

  // Keys: CoreLogic/AppOpen/AppOpenFields.cpp
  static const Json::Fields<AppOpenManagerState>& JsonFields();
};

class AppOpenManager final : public StateManager<AppOpenManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = "CoreLogic.AppOpen.AppOpenManager";

  // Without the definitions record both kinds of advert are off.
  AppOpenManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                 std::shared_ptr<const Data::AppOpenDataContainer> data,
                 std::shared_ptr<NoAds::NoAdsManager> noAds, std::shared_ptr<TimeManagement::TimeTool> time)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        data_(std::move(data)),
        noAds_(std::move(noAds)),
        time_(std::move(time)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // May move the saved day to now.
  [[nodiscard]] bool CanShowAppOpenOnStart();
  // Counts one return.
  [[nodiscard]] bool CanShowAppOpenOnReOpen();
  void SetAppPauseTime() { appPauseTime_ = Now(); }
  // A return advert is being shown.
  void ResetData() {
    appPauseTime_ = 0;
    reOpenCount_ = 0;
  }
  [[nodiscard]] int32_t ShowAfterReEntryForTheDay() const {
    return data_ ? data_->LoadingData.ShowAfterReEntryForTheDay : 0;
  }
  [[nodiscard]] const AppOpenManagerState& State() const { return *state_; }
  // Returns counted since the last reset.
  [[nodiscard]] int32_t ReOpenCount() const { return reOpenCount_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] int64_t Now() const { return time_ ? time_->GetTimestamp().value : 0; }
  [[nodiscard]] bool NoAds() const { return noAds_ && noAds_->IsEnable(); }

  std::shared_ptr<const Data::AppOpenDataContainer> data_;
  std::shared_ptr<NoAds::NoAdsManager> noAds_;
  std::shared_ptr<TimeManagement::TimeTool> time_;
  int64_t appPauseTime_ = 0;
  int32_t reOpenCount_ = 0;
};

}  // namespace TW::RH::CoreLogic::AppOpen
