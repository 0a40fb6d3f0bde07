// The read-only pop-up of a prize: what a new copy of the item would be. Equipment shows its rarity,
// level 1 and its level-1 stats and abilities whatever copies are owned; any other item only its icon,
// name and description. Its one button closes it; a second request while it shows changes nothing.
//
// Template fields: "closeButton" (Button), "title", "description", "rarityLabel", "levelLabel" (Texts),
// "statsTitle" (element), "stats" (paths of the line Texts), "itemSlotBase" (element with an
// ItemSlotBase), "resources" (the item icon table, "Settings/ItemIcons" by default).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Items {
class IInventoryItemData;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::EquipmentInfoWindow {

class ShopEquipmentInfoView final : public Engine::Ui::WidgetOf<ShopEquipmentInfoView>,
                                    public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ShopEquipmentInfoView";
  ShopEquipmentInfoView() = default;
  // A copy keeps the template's settings only.
  ShopEquipmentInfoView(const ShopEquipmentInfoView&) = default;
  ShopEquipmentInfoView& operator=(const ShopEquipmentInfoView&) = delete;

  // Keys: ScenicLogic/Meta/EquipmentInfoWindow/EquipmentInfoWindowFields.cpp
  static const Json::Fields<ShopEquipmentInfoView>& JsonFields();

  // Takes the managers and the atlas, wires the close button and hides the pop-up.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void SetupAndShow(const CoreLogic::Items::IInventoryItemData& data);
  [[nodiscard]] bool IsShowing() const { return isEquipmentDataInfoShowed_; }

  // Raised after the pop-up closed.
  Engine::Ui::Fresh<Signal<>> OnClosed;

 private:
  void SetDescription(const CoreLogic::Items::IInventoryItemData& data);
  void ResetDescription();
  void EnableWholeView();
  void DisableWholeView();
  void SetLabel(const std::string& path, const std::string& text) const;

  std::string closeButton_ = "box/closeButton";
  std::string title_ = "box/title";
  std::string description_ = "box/description";
  std::string rarityLabel_ = "box/rarityLabel";
  std::string levelLabel_ = "box/levelLabel";
  std::string statsTitle_ = "box/statsTitle";
  std::vector<std::string> stats_;
  std::string itemSlotBase_ = "box/itemSlotBase";
  std::string resourcesPath_ = "Settings/ItemIcons";
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager>> abilitiesManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Inventory::InventoryManager>> inventoryManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<bool> isEquipmentDataInfoShowed_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
};

}  // namespace TW::RH::ScenicLogic::Meta::EquipmentInfoWindow
