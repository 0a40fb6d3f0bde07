/*
 * Turns ad payouts into wallet and inventory credits. The currency methods differ only in the type
 * they pick and whether they name a source; all of them end in one shared helper that holds the
 * guards. Materials bypass it and go to the inventory under matching guards. Nothing is returned,
 * so a caller cannot tell a dropped credit from a paid one.
 */
#include "CoreLogic/Advertisement/AdvertisingRewardsManager.h"

#include <string>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyChanged.h"

namespace TW::RH::CoreLogic::Advertisement {

void AdvertisingRewardsManager::Add(Currency::CurrencyType type, int64_t amount, bool withSource) {
  if (!currency_ || amount <= 0) return;
  // Lives only until this function returns, and the wallet gets just its address, or null when
  // withSource is false.
  const Currency::CurrencyChanged source{std::string(kSource)};
  currency_->AddCurrencyAmount(type, amount, withSource ? &source : nullptr);
}

void AdvertisingRewardsManager::AddSoftCurrency(int64_t amount) {
  Add(Currency::CurrencyType::Soft, amount, true);
}
void AdvertisingRewardsManager::AddHardCurrency(int64_t amount) {
  Add(Currency::CurrencyType::Hard, amount, true);
}
void AdvertisingRewardsManager::AddRecurringEventCurrency(int64_t amount) {
  Add(Currency::CurrencyType::RecurringCurrency, amount, true);
}
void AdvertisingRewardsManager::AddFestivalCurrency(int64_t amount) {
  Add(Currency::CurrencyType::FestivalCurrency, amount, false);
}
void AdvertisingRewardsManager::AddHomewardBoneCurrency(int64_t amount) {
  Add(Currency::CurrencyType::HomewardBone, amount, false);
}
void AdvertisingRewardsManager::AddAmethystCurrency(int64_t amount) {
  Add(Currency::CurrencyType::Amethyst, amount, false);
}

void AdvertisingRewardsManager::AddMaterial(const Inventory::InventoryItem& item) {
  // The item carries its own quantity, so a Value of 0 adds nothing.
  if (!inventory_ || item.Value <= 0) return;
  (void)inventory_->AddItem(item, true);
}

}  // namespace TW::RH::CoreLogic::Advertisement

namespace TW::RH::CoreLogic::Container {

void RegisterAdvertisingRewardsManager(ServiceCollection& services) {
  services.AddSingleton<Advertisement::AdvertisingRewardsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
