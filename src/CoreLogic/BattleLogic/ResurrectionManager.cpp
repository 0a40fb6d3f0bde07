/*
 * Revives the fallen hero after one of three payments: a free resurrection, hard currency or a
 * rewarded advert. Each way settles its payment first and only then reaches the shared Revive,
 * which passes the request to the battle session. Setup copies the settings that the price and the
 * daily advert number are read from, and subscribes to the daily signal that refills the advert
 * count in the saved state.
 */
#include "CoreLogic/BattleLogic/ResurrectionManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::CoreLogic::BattleLogic {

ResurrectionManager::ResurrectionManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Defaults::DefsManager> defs,
    Container::LazyDependency<TimeManagement::IDayRestored> dayRestored,
    Container::LazyDependency<Advertisement::AdvertisementManager> advertisement,
    Container::LazyDependency<BattleManager> battle, std::shared_ptr<Currency::CurrencyManager> currency,
    std::shared_ptr<Items::FreeResurrectionManager> freeResurrections)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      defs_(std::move(defs)),
      dayRestored_(std::move(dayRestored)),
      advertisement_(std::move(advertisement)),
      battle_(std::move(battle)),
      currency_(std::move(currency)),
      freeResurrections_(std::move(freeResurrections)) {}

void ResurrectionManager::OnSetup() {
  // The settings are copied by value. Without them data_ keeps its zeros, so a new record or a
  // daily restore gives 0 advert revivals and IsAdAvailable answers false.
  if (const auto& common = defs_->CommonData(); common && common->ResurrectionData()) {
    data_ = *common->ResurrectionData();
  } else {
    Debug::LogError("ResurrectionManager: the definitions have no resurrection settings");
  }
  // The handler captures this, so the connection is kept for Dispose to cut. Without a day service
  // the count is not refilled by this signal.
  if (const auto day = dayRestored_.Value())
    dayConnection_ = day->DayRestoredSignal().Connect([this] { RestoreViews(); });
}

// Reads the daily number from data_, so the settings must be loaded before this runs; otherwise
// the record starts with 0 advert revivals.
void ResurrectionManager::CreateNewState() {
  state_ = std::make_shared<ResurrectionManagerState>();
  state_->IsFirstResurrection = true;
  state_->AdViews = data_.AdViewsPerDay;
}

int64_t ResurrectionManager::FreeResurrectionAmount() const {
  return freeResurrections_ ? freeResurrections_->FreeResurrectionAmount() : 0;
}

bool ResurrectionManager::TryToFreeResurrection() {
  // The spend is the last condition tested, so passing this line means one resurrection is already
  // taken. A missing manager counts as having none.
  if (!freeResurrections_ || !freeResurrections_->TryToSpendFreeResurrection(1)) return false;
  Revive();
  return true;
}

bool ResurrectionManager::TryToBuyResurrection() {
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::Hard, data_.HardPrice)) return false;
  Revive();
  return true;
}

void ResurrectionManager::ShowAd(std::function<void(bool)> callback) {
  // No advert is asked for once today's revivals are used: it would revive beyond the daily number.
  if (!IsAdAvailable()) {
    // Refusals answer the callback at once, before ShowAd returns, so a waiting caller still gets
    // its answer.
    if (callback) callback(false);
    return;
  }
  const auto advertisement = advertisement_.Value();
  if (!advertisement) {
    Debug::LogWarning("ResurrectionManager: no advertising gate, so no rewarded revival");
    if (callback) callback(false);
    return;
  }
  (void)advertisement->TryToShowRewarded(
      Advertisement::AdvertisementManager::VideoRewarded,
      [this, callback = std::move(callback)](bool success) {
        // The count drops only for a paid advert: from 3 it goes to 2 on success and stays 3 on
        // failure. The callback comes last, so it sees the reduced count and runs after the revive
        // request.
        if (success) {
          --state_->AdViews;
          Revive();
        }
        if (callback) callback(success);
      },
      Advertisement::AdvertisingPlacementType::Resurrection, Advertisement::TypeReward::ExtraLife, 1);
}

void ResurrectionManager::ReviveOffered() {
  // Without a battle session there is nothing to remember the offer, so the call does nothing.
  if (const auto battle = battle_.Value()) battle->OnReviveOffered();
}

void ResurrectionManager::Revive() {
  if (const auto battle = battle_.Value()) {
    battle->RevivePlayer();
  } else {
    Debug::LogError("ResurrectionManager: no battle session to revive the hero in");
  }
}

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::Container {

void RegisterResurrectionManager(ServiceCollection& services) {
  services.AddSingleton<BattleLogic::ResurrectionManager>();
}

}  // namespace TW::RH::CoreLogic::Container
