// Credits what a rewarded advert paid to the wallet and the inventory, under the source
// "RewardedAdvertising". It keeps no state: the wallet and the inventory save what it credits.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::Advertisement {

class AdvertisingRewardsManager final : public Manager {
 public:
  static constexpr std::string_view kSource = "RewardedAdvertising";

  AdvertisingRewardsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                            std::shared_ptr<Currency::CurrencyManager> currency,
                            std::shared_ptr<Inventory::InventoryManager> inventory,
                            std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        currency_(std::move(currency)),
        inventory_(std::move(inventory)) {}

  // Soft currency to the wallet; an amount of 0 or less changes nothing.
  void AddSoftCurrency(int32_t amount) { AddSoftCurrency(static_cast<int64_t>(amount)); }
  void AddSoftCurrency(int64_t amount);
  // Hard and recurring-event currency under the source; festival, homeward-bone and amethyst currency
  // without one. An amount of 0 or less changes nothing.
  void AddHardCurrency(int64_t amount);
  void AddRecurringEventCurrency(int64_t amount);
  void AddFestivalCurrency(int64_t amount);
  void AddHomewardBoneCurrency(int64_t amount);
  void AddAmethystCurrency(int64_t amount);
  // The item into the inventory with its own count (a material's quantity).
  void AddMaterial(const Inventory::InventoryItem& item);

  void Dispose() override {}

 private:
  void Add(Currency::CurrencyType type, int64_t amount, bool withSource);

  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<Inventory::InventoryManager> inventory_;
};

}  // namespace TW::RH::CoreLogic::Advertisement
