/*
 * Fills, spends and refills the daily count of special wheels. Loading copies the settings first,
 * because each write of the count is clamped to their maximum; a fresh state is then filled, and
 * the day signal is connected so that later days refill it.
 */
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::CoreLogic::FortuneTeller {

void FortuneTellerManager::ADSpecialRewardUse() {
  if (state_->ADSpecialRewards <= 0) return;
  SetADSpecialRewards(state_->ADSpecialRewards - 1);
  Save();
}

void FortuneTellerManager::OnStateLoaded() {
  if (const auto& common = defs_->CommonData(); common && common->FortuneTeller()) {
    data_ = *common->FortuneTeller();
  } else {
    Debug::LogError("FortuneTellerManager: the definitions have no fortune teller settings");
  }
  // A new state holds 0 and needs its first fill: a maximum of 3 gives 3. A loaded state keeps its
  // count.
  if (StateJustCreated()) {
    SetADSpecialRewards(data_.ADMaxSpecialRewards);
    Save();
  }
  if (const auto day = dayRestored_.Value())
    dayConnection_ = day->DayRestoredSignal().Connect([this] { RestoreViews(); });
}

}  // namespace TW::RH::CoreLogic::FortuneTeller

namespace TW::RH::CoreLogic::Container {

void RegisterFortuneTellerManager(ServiceCollection& services) {
  services.AddSingleton<FortuneTeller::FortuneTellerManager>();
}

}  // namespace TW::RH::CoreLogic::Container
