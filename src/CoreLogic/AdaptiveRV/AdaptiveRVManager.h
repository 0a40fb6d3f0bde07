// When the battle interface's next rewarded-video offer comes and what it offers. Two stages alternate:
// the simple one offers currency the interface prices itself, the special one a reward drawn from a
// pool chosen by the hero's level and by how often offers of each kind were let pass. Two refusals in a
// row move to the other stage; an acceptance goes back to the simple one. It only announces offers
// (ShowRvEvent); the interface answers on the bus (ConsentRvEvent, RefuseRvEvent).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVState.h"
#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVDataContainer.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic {
struct StageLoadedEvent;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
class PauseManager;
}  // namespace TW::RH::CoreLogic::TimeManagement
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::CoreLogic::AdaptiveRV {

class AdaptiveRVManager final : public StateManager<AdaptiveRVState>, public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = "CoreLogic.AdaptiveRV.AdaptiveRVManager";
  static constexpr int32_t NumberOfRefusesToExitTheStage = 2;
  static constexpr std::string_view WeaponId = "scroll_weapon";
  static constexpr std::string_view RingId = "scroll_ring";
  static constexpr std::string_view ArmorId = "scroll_armor";
  static constexpr std::string_view PetId = "scroll_pet";

  // What the pacing reads of the battle: whether a chapter is loaded and the hero's level. The game
  // reads the battle manager; tests give their own.
  struct Battle {
    std::function<bool()> IsChapterLoaded;
    std::function<int32_t()> HeroLevel;
  };

  struct HighPriorityData {
    bool hasHighPriority = false;
    Advertisement::TypeReward ignoredType = Advertisement::TypeReward::Unknown;
  };

  // Without the definitions record no offer ever comes. `random` (may be empty) draws a double in
  // [0, 1); empty, a generator seeded from the clock.
  AdaptiveRVManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                    std::shared_ptr<const TimeManagement::TimeTool> time,
                    std::shared_ptr<const Data::AdaptiveRVDataContainer> data,
                    Container::LazyDependency<Advertisement::AdvertisementManager> advertisement,
                    Battle battle, Container::LazyDependency<TimeManagement::PauseManager> pause,
                    std::function<double()> random = {});

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  void Tick(TimeManagement::Timestamp now) override;

  void OnConsent(const ConsentRvEvent& e);
  void OnRefuse(const RefuseRvEvent& e);
  void OnStart(const StartAdaptiveRvTickLogic& e);
  void OnStageLoaded(const StageLoadedEvent& e);

  // The pool the special stage offers from now (the last valid one, or the first marked valid one);
  // empty when none holds. Sets the current mark.
  [[nodiscard]] std::string GetAdaptiveRvPoolId();
  [[nodiscard]] const Data::AdaptiveRVData* GetRandomRvFromPool(const std::string& poolId);

  void ResetLastShowTime();
  void SetLastShowingTime();
  void TryResetRvPassesCount();
  void ResetCurrentHighPriorityData() { highPriority_ = {}; }

  [[nodiscard]] const AdaptiveRVState& State() const { return *state_; }
  [[nodiscard]] const HighPriorityData& CurrentHighPriority() const { return highPriority_; }
  [[nodiscard]] bool IsShowing() const { return isShowing_; }

  void Dispose() override;

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] TimeManagement::Timestamp Now() const;
  [[nodiscard]] bool CheckCondition(const Data::AdaptiveRVConditions& row, HighPriorityData& mark) const;
  void SwitchStage();
  void Sync() { state_->CurrentStageState = state_->Current(); }

  std::shared_ptr<const TimeManagement::TimeTool> time_;
  std::shared_ptr<const Data::AdaptiveRVDataContainer> data_;
  Container::LazyDependency<Advertisement::AdvertisementManager> advertisement_;
  Battle battle_;
  Container::LazyDependency<TimeManagement::PauseManager> pause_;
  std::function<double()> random_;
  TimeManagement::Timestamp lastShowTime_;
  HighPriorityData highPriority_;
  bool isShowing_ = false;
  bool isInit_ = false;
  bool subscribed_ = false;
};

}  // namespace TW::RH::CoreLogic::AdaptiveRV
