/*
 * Decides whether a merge offer may be shown now, picks the equipment for it and finds the store
 * pack of a rarity. CanShowMergeOffer tests the cooldown, chooses among the inventory's merge
 * items and stamps the saved state, so a true answer uses up the turn. The pack lookup is
 * independent of that state and reads the shop definitions. State must have been created or loaded
 * before the cooldown is tested.
 */
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::MergeOfferModule {

MergeOfferManager::MergeOfferManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                     std::shared_ptr<ILog> log,
                                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                     std::shared_ptr<const Data::MergeOfferDataContainer> data,
                                     Container::LazyDependency<Inventory::InventoryManager> inventory,
                                     std::shared_ptr<const TimeManagement::TimeTool> time,
                                     std::shared_ptr<Defaults::DefsManager> defs)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(std::move(data)),
      inventory_(std::move(inventory)),
      time_(std::move(time)),
      defs_(std::move(defs)) {}

int64_t MergeOfferManager::Now() const {
  return time_ ? time_->GetTimestamp().value : 0;
}

void MergeOfferManager::CreateNewState() {
  state_ = std::make_shared<MergeOfferManagerState>();
  // Due at the first start.
  state_->LastOfferShowTime = Now() - (data_ ? data_->CommonData.Cooldown : 0) * 1000;
}

bool MergeOfferManager::CanShowByCooldown() const {
  // Cooldown is in seconds and the stamp in milliseconds, hence the factor: a cooldown of 60 and a
  // stamp of 1,000,000 open the offer from 1,060,000 on, that moment included.
  return data_ && Now() >= state_->LastOfferShowTime + data_->CommonData.Cooldown * 1000;
}

bool MergeOfferManager::CanShowMergeOffer(std::shared_ptr<const Equipment::EquipmentData>& equipment) {
  // Cleared before the checks, so a false result never leaves the caller's earlier equipment in
  // place.
  equipment.reset();
  const auto inventory = inventory_.Value();
  if (!CanShowByCooldown() || !inventory) return false;
  for (const auto& candidate : inventory->GetMergeItems(data_->EquipmentTypes, data_->Rarities)) {
    // The comparison is strict, so the first of equal priorities wins: 5, 2, 2 picks the second
    // candidate.
    if (!equipment || candidate->Priority < equipment->Priority) equipment = candidate;
  }
  if (!equipment) return false;
  state_->LastOfferShowTime = Now();
  Save();
  return true;
}

const Data::MergeOfferStoreEntity& MergeOfferManager::GetPackStoreEntity(Equipment::Rarity rarity) const {
  const auto iap = defs_ ? defs_->IapDataContainer() : nullptr;
  if (iap) {
    // The result refers to the entry inside the definitions' map, so it must not be kept beyond
    // the life of that container.
    if (const auto it = iap->MergeOfferDatas.find(rarity); it != iap->MergeOfferDatas.end())
      return it->second;
  }
  // Absent definitions or an absent shop container end here too, with the same exception as a
  // rarity without a pack.
  throw std::out_of_range(
      fmt::format("No store entity with rarity {0}", TW::RH::Common::EnumToString(rarity)));
}

}  // namespace TW::RH::CoreLogic::MergeOfferModule

namespace TW::RH::CoreLogic::Container {

void RegisterMergeOfferManager(ServiceCollection& services) {
  // GetService lets the settings be absent, which the manager accepts; the other direct
  // dependencies are required. The inventory is looked up later, through a weak reference to the
  // provider.
  services.AddSingleton<MergeOfferModule::MergeOfferManager>([](ServiceProvider& provider) {
    return std::make_shared<MergeOfferModule::MergeOfferManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const MergeOfferModule::Data::MergeOfferDataContainer>(),
        Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this()),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        provider.GetRequiredService<Defaults::DefsManager>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
