#include "CoreLogic/Advertisement/AdvertisingRewardsManager.h"

#include <string>

#include "CoreLogic/Currency/CurrencyChanged.h"

namespace TW::RH::CoreLogic::Advertisement {

void AdvertisingRewardsManager::AddSoftCurrency(int64_t amount) {
  if (!currency_ || amount <= 0) return;
  const Currency::CurrencyChanged source{std::string(kSource)};
  currency_->AddCurrencyAmount(Currency::CurrencyType::Soft, amount, &source);
}

void AdvertisingRewardsManager::AddMaterial(const Inventory::InventoryItem& item) {
  if (!inventory_ || item.Value <= 0) return;
  (void)inventory_->AddItem(item, true);
}

}  // namespace TW::RH::CoreLogic::Advertisement
