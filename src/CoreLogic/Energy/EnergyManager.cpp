/*
 * Keeps the energy count, its next due time and the day's advert views in one saved state, with
 * the figures copied from the definitions on load. Renewal is pulled by callers: TryToRenewEnergy
 * adds the due units and UpdateRenewTime moves the due time on. Both kinds of purchase end in
 * CreditPurchase, which adds the energy and commits it, and only then is the purchase signal
 * raised.
 */
#include "CoreLogic/Energy/EnergyManager.h"

#include <algorithm>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::CoreLogic::Energy {

// A pass can only raise the limit: with 30 in the definitions, a pass value of 50 gives 50 and one
// of 20 gives 30.
int32_t EnergyManager::CalculateMaxEnergy() const {
  int32_t passMaximum = 0;
  if (const auto pass = battlePass_.Value(); pass && pass->TryGetEnergyMaxValue(passMaximum)) {
    return std::max(passMaximum, data_.MaxRenewableEnergy);
  }
  return data_.MaxRenewableEnergy;
}

void EnergyManager::AddEnergy(int32_t amount) {
  // Summed in 64 bits so that a large reward stops at INT32_MAX instead of overflowing.
  const int64_t sum = static_cast<int64_t>(state_->Energy) + amount;
  state_->Energy = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
  Save();
  onStateChanged_.Emit();
}

bool EnergyManager::CanBuyEnergyForHard() const {
  return data_.EnergyGoldAmount > 0 && data_.EnergyGoldCost >= 0 && wallet_ &&
         wallet_->CanSpend(Currency::CurrencyType::Hard, data_.EnergyGoldCost);
}

bool EnergyManager::TryToBuyEnergyForHard() {
  if (!CanBuyEnergyForHard() ||
      !wallet_->TryToSpendCurrency(Currency::CurrencyType::Hard, data_.EnergyGoldCost))
    return false;
  // Reached only once the wallet has paid, so a refused payment credits nothing.
  CreditPurchase(data_.EnergyGoldAmount, Events::EnergyGetKind::hard);
  onBoughtEnergyForHard_.Emit(data_.EnergyGoldAmount);
  return true;
}

bool EnergyManager::CanBuyEnergyForAds() const {
  return state_->AdViews > 0 && data_.EnergyADAmount > 0;
}

bool EnergyManager::TryToBuyEnergyForAds(std::function<void(bool)> done) {
  const auto ads = ads_.Value();
  if (!CanBuyEnergyForAds() || !ads) {
    if (done) done(false);
    return false;
  }
  // The callback holds a weak reference to alive_ and tests it before it touches any member; that
  // order must stay, as the manager may be gone by then.
  return ads->TryToShowRewarded(
      Advertisement::AdvertisementManager::VideoRewarded,
      [this, alive = std::weak_ptr<int>(alive_), done = std::move(done)](bool watched) {
        // The advert may answer after the day's last view went another way, or after the game went.
        const bool bought = watched && !alive.expired() && CanBuyEnergyForAds();
        if (bought) {
          // The view is taken before the credit, so that the commit in CreditPurchase carries
          // both.
          --state_->AdViews;
          CreditPurchase(data_.EnergyADAmount, Events::EnergyGetKind::ads);
          onBoughtEnergyForAds_.Emit(data_.EnergyADAmount);
        }
        if (done) done(bought);
      },
      Advertisement::AdvertisingPlacementType::Energy, Advertisement::TypeReward::Energy,
      data_.EnergyADAmount);
}

// A failed write is only logged: the energy stays credited in memory.
void EnergyManager::CreditPurchase(int32_t amount, Events::EnergyGetKind kind) {
  AddEnergy(amount);
  PushEvent(Events::EnergyGotEvent{kind});
  if (!StateProvider || StateProvider->Save(false) != StateLoading::SaveStatus::Written)
    Debug::LogError("The energy bought is not written");
}

bool EnergyManager::TryToRenewEnergy() {
  const int32_t max = CalculateMaxEnergy();
  if (state_->Energy >= max) return false;
  bool added = false;
  // For example, with energy 3 of 5, a period of 5 minutes and a unit due at 10:00, a call at
  // 10:07 adds that unit, moves the due time to 10:05, adds the second and stops at the maximum
  // with RenewTime 0.
  while (state_->Energy < max) {
    if (clock_->GetTimestamp() < RenewTime()) break;
    ++state_->Energy;
    added = true;
    UpdateRenewTime(RenewTime());
  }
  if (!added) return state_->Energy < max;
  onStateChanged_.Emit();
  Save();
  return state_->Energy < max;
}

void EnergyManager::UpdateRenewTime(TimeManagement::Timestamp time) {
  if (state_->Energy >= CalculateMaxEnergy()) {
    state_->RenewTime = 0;
    return;
  }
  // A period already running is kept, so spending again does not restart the wait.
  if (RenewTime() > clock_->GetTimestamp()) return;
  state_->RenewTime = (time + TimeManagement::Timestamp::FromSeconds(data_.EnergyRenewTime)).value;
}

TimeManagement::DateTime EnergyManager::GetRenewTime() const {
  return (RenewTime() - clock_->GetTimestamp()).ToDateTime();
}

void EnergyManager::OnStateLoaded() {
  // The figures must be in data_ before a new state takes its start amounts from them; without
  // settings they stay 0.
  if (const auto& common = defs_->CommonData(); common && common->Energy()) {
    data_ = *common->Energy();
  } else {
    Debug::LogError("EnergyManager: the definitions have no energy settings");
  }
  if (StateJustCreated()) {
    state_->Energy = std::max(0, data_.StartEnergy);
    state_->AdViews = std::max(0, data_.EnergyADCount);
    Save();
  }
  if (const auto day = dayRestored_.Value()) {
    dayConnection_ = day->DayRestoredSignal().Connect([this] { RestoreViews(); });
  }
}

}  // namespace TW::RH::CoreLogic::Energy

namespace TW::RH::CoreLogic::Container {

void RegisterEnergyManager(ServiceCollection& services) {
  services.AddSingleton<Energy::EnergyManager, Energy::IEnergyManager>();
}

}  // namespace TW::RH::CoreLogic::Container
