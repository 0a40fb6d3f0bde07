/*
 * Measures the absence when the saved state loads, selects the row it earns and keeps that row in
 * the state until it is claimed through the shop. Loading compares the clock with LastVisit first
 * and moves LastVisit afterwards. Pause changes and the first HasReward call move it too, so the
 * next start counts from the latest of these. The shop and the pause manager are lazy
 * dependencies, checked for null at each use, and Dispose ends the pause subscription.
 */
#include "CoreLogic/ReturnReward/ReturnRewardManager.h"

#include <algorithm>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/IPausable.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::ReturnReward {

namespace {
// Passes pause changes on to the manager, which is not an IPausable itself. It holds a plain
// reference, so it must not be called once the manager is gone; Dispose takes it off the pause
// manager.
class PauseListener final : public TimeManagement::IPausable {
 public:
  explicit PauseListener(ReturnRewardManager& owner) : owner_(owner) {}
  void PauseStateChanged(bool paused) override { owner_.PauseStateChanged(paused); }

 private:
  ReturnRewardManager& owner_;
};
}  // namespace

ReturnRewardManager::ReturnRewardManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                         std::shared_ptr<ILog> log,
                                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                         std::shared_ptr<Defaults::DefsManager> defs,
                                         std::shared_ptr<const TimeManagement::TimeTool> time,
                                         Container::LazyDependency<Shop::ShopManager> shop,
                                         Container::LazyDependency<TimeManagement::PauseManager> pause)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      defs_(std::move(defs)),
      time_(std::move(time)),
      shop_(std::move(shop)),
      pause_(std::move(pause)) {}

ReturnRewardManager::~ReturnRewardManager() = default;

// Milliseconds, the unit of LastVisit. Without a time tool the answer is 0, which gives an absence
// of 0 and leaves LastVisit as it is.
int64_t ReturnRewardManager::Now() const {
  return time_ ? time_->GetTimestamp().value : 0;
}

void ReturnRewardManager::CreateNewState() {
  state_ = std::make_shared<ReturnRewardManagerState>();
  // A new state starts at the present moment; with LastVisit left at 0 the absence would be
  // counted from 1970.
  state_->LastVisit = Now();
}

void ReturnRewardManager::OnStateLoaded() {
  const auto common = defs_ ? defs_->CommonData() : nullptr;
  if (!common || !common->ReturnRewardData()) return;
  // Absence counts only forward: a clock set back is no time away.
  const int64_t absence = std::max<int64_t>(Now() - state_->LastVisit, 0) / 1000;
  // The largest reached _time wins, whatever the order of the rows. Three days away are 259200 s:
  // of rows at 86400, 172800 and 604800 the second is selected. An unclaimed selection from an
  // earlier run stays unless a longer row is reached now.
  for (const auto& row : *common->ReturnRewardData()) {
    if (absence < row._time) continue;
    if (!state_->SelectedData || state_->SelectedData->_time < row._time) state_->SelectedData = row;
  }
  // Must follow the absence calculation, because it overwrites the LastVisit that was measured
  // from. Its save also stores the new selection.
  MarkVisit();
  if (const auto pause = pause_.Value()) {
    listener_ = std::make_shared<PauseListener>(*this);
    pause->AddListener(listener_, true);
  }
}

void ReturnRewardManager::Dispose() {
  if (const auto pause = pause_.Value(); pause && listener_) pause->RemoveListener(listener_);
  listener_.reset();
}

bool ReturnRewardManager::HasReward() {
  if (asked_) return false;
  // Not part of the saved state, so the next run can ask again while the selection still waits.
  asked_ = true;
  MarkVisit();
  return state_->SelectedData.has_value();
}

bool ReturnRewardManager::TryGetRewards(const std::string& packId,
                                        std::shared_ptr<const Rewards::RewardItems>& rewards) const {
  const auto shop = shop_.Value();
  const Shop::Data::PackData* pack = nullptr;
  if (!shop || !shop->CommonPacks().TryGetData(packId, pack)) return false;
  rewards = shop->CommonPacks().GetReward(*pack);
  return true;
}

bool ReturnRewardManager::ClaimReward(ClaimCallback callback) {
  const auto shop = shop_.Value();
  if (!state_->SelectedData || !shop) {
    Debug::LogError("A return reward is claimed while none is selected");
    return false;
  }
  const Shop::Data::PackData* pack = nullptr;
  if (!shop->CommonPacks().TryGetData(state_->SelectedData->_packId, pack)) {
    Debug::LogError("The return reward's pack " + state_->SelectedData->_packId + " is not in the shop");
    return false;
  }
  // The selection goes with the grant, in the same save.
  state_->SelectedData.reset();
  // Saved before the shop is called, so a repeated claim finds no selection. The pack was looked
  // up earlier because its id goes with the selection.
  Save();
  shop->TryToGetFreePack(*pack, std::move(callback));
  return true;
}

// Pausing and resuming both count, so the flag is ignored. Time paused within a run earns nothing,
// since rows are selected only on loading.
void ReturnRewardManager::PauseStateChanged(bool) {
  MarkVisit();
}

void ReturnRewardManager::MarkVisit() {
  // Never back: a visit under a clock set back must not make the next absence look longer.
  state_->LastVisit = std::max(state_->LastVisit, Now());
  Save();
}

}  // namespace TW::RH::CoreLogic::ReturnReward

namespace TW::RH::CoreLogic::Container {

void RegisterReturnRewardManager(ServiceCollection& services) {
  services.AddSingleton<ReturnReward::ReturnRewardManager>([](ServiceProvider& provider) {
    return std::make_shared<ReturnReward::ReturnRewardManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()),
        Container::LazyDependency<TimeManagement::PauseManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
