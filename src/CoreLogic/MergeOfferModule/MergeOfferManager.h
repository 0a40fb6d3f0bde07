// Whether the merge offer is due and for which equipment: one held exactly twice, of the configured kinds
// and rarities, the one of smallest priority; paced by a cooldown. The store pack of each rarity sells
// the missing third piece.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferDataContainer.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Equipment {
struct EquipmentData;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::CoreLogic::MergeOfferModule {

struct MergeOfferManagerState : StateLoading::JsonState<MergeOfferManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.MergeOfferModule.MergeOfferManagerState";
  // Ms since 1970 UTC.
  int64_t LastOfferShowTime = 0;

  // Keys: CoreLogic/MergeOfferModule/MergeOfferModuleFields.cpp
  static const Json::Fields<MergeOfferManagerState>& JsonFields();
};

class MergeOfferManager final : public StateManager<MergeOfferManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = "CoreLogic.MergeOfferModule.MergeOfferManager";
  static constexpr int32_t ItemCountForMergeOffer = 2;
  static constexpr int32_t MaxItemMergeCount = 3;

  // `data` none: the offer is never due.
  MergeOfferManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                    std::shared_ptr<const Data::MergeOfferDataContainer> data,
                    Container::LazyDependency<Inventory::InventoryManager> inventory,
                    std::shared_ptr<const TimeManagement::TimeTool> time,
                    std::shared_ptr<Defaults::DefsManager> defs);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The equipment to offer and true; the cooldown then starts again. False (and the cooldown untouched)
  // without a candidate or inside the cooldown.
  bool CanShowMergeOffer(std::shared_ptr<const Equipment::EquipmentData>& equipment);
  [[nodiscard]] bool CanShowByCooldown() const;
  // Throws std::out_of_range ("No store entity with rarity {0}") without a pack of the rarity.
  [[nodiscard]] const Data::MergeOfferStoreEntity& GetPackStoreEntity(Equipment::Rarity rarity) const;
  [[nodiscard]] const MergeOfferManagerState& State() const { return *state_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override;

 private:
  [[nodiscard]] int64_t Now() const;

  std::shared_ptr<const Data::MergeOfferDataContainer> data_;
  Container::LazyDependency<Inventory::InventoryManager> inventory_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
  std::shared_ptr<Defaults::DefsManager> defs_;
};

}  // namespace TW::RH::CoreLogic::MergeOfferModule
