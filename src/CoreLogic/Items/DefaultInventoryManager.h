// Issues the selected hero's starting equipment once per save, and wears each piece in the first free
// place of its kind.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Items {

struct DefaultInventoryState : StateLoading::JsonState<DefaultInventoryState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Items.DefaultInventoryState";
  // The starting equipment has been issued.
  bool DefaultItemsIssues = false;

  // Keys: CoreLogic/Items/ItemsFields.cpp
  static const Json::Fields<DefaultInventoryState>& JsonFields();
};

class DefaultInventoryManager final : public StateManager<DefaultInventoryState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::DefaultInventoryManager;
  static constexpr int32_t kSetupOrder = 9900;

  DefaultInventoryManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                          Container::LazyDependency<Heroes::IHeroesManager> heroes,
                          std::shared_ptr<Inventory::InventoryManager> inventory,
                          Container::LazyDependency<Equipment::IEquipmentManager> equipment,
                          std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        heroes_(std::move(heroes)),
        inventory_(std::move(inventory)),
        equipment_(std::move(equipment)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Once per save: resolves every item of the kit first, so a bad id fails before anything is added;
  // then adds them all, sets the flag, notifies each and wears each piece. A failure while resolving
  // leaves the flag unset (the kit is issued at a later start); one while wearing comes after the flag,
  // so the kit is never issued twice. Without a heroes manager nothing is issued yet.
  void ValidateDefaultItems();

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<DefaultInventoryState>(); }
  void OnStateLoaded() override { ValidateDefaultItems(); }

 private:
  Container::LazyDependency<Heroes::IHeroesManager> heroes_;
  std::shared_ptr<Inventory::InventoryManager> inventory_;
  Container::LazyDependency<Equipment::IEquipmentManager> equipment_;
};

}  // namespace TW::RH::CoreLogic::Items
