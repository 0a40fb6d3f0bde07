// The inventory, over the paused battle or the hub: the worn equipment, the item lists and their
// pop-ups, and the hero's attack and health. Every showing refreshes all of them and turns the inventory
// camera on (hiding turns it off); the back key first leaves the choice of a place, and hiding leaves it
// too. Its fusion button opens the fusion window over it, its heroes button the hero selection (hiding the
// window closes that too).
//
// Template fields ("window": {"fields": {...}}): "declineButton", "inventoryLayoutsController",
// "characteristicController", "characterSelectLayout" (paths in the window's view), "resources" (the item
// icon table).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::Engine {
class Log;
class Resources;
namespace Ui {
class UiSystem;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Meta::Inventory {
class CharacteristicController;
class InventoryLayoutsController;
}  // namespace TW::RH::ScenicLogic::Meta::Inventory
namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {
class CharacterSelectLayoutController;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::InventoryWindow {

class InventoryWindow final : public Battle::BattleWindowOf<Battle::Types::InventoryData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Meta.UI.Windows.InventoryWindow.InventoryWindow";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<InventoryWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] Inventory::InventoryLayoutsController* Layouts() const;
  [[nodiscard]] Inventory::CharacteristicController* Characteristics() const;
  [[nodiscard]] Inventory::CharacterSelect::CharacterSelectLayoutController* HeroSelection() const;

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void PrepareForHiding() override;
  void ProcessHide() override;

 private:
  void PushCamera(bool active) const;
  void OnFusionRequested() const;

  std::string declineButton_ = "Panel/closeButton";
  std::string inventoryLayoutsController_ = "Panel";
  std::string characteristicController_ = "Panel/characteristics";
  std::string characterSelectLayout_ = "heroSelection";
  std::string resources_ = "Settings/ItemIcons";
  std::shared_ptr<Engine::Resources> content_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Engine::Ui::Subscription decline_;
  Engine::Ui::Subscription back_;
  Connection fusion_;
  std::vector<Connection> heroes_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::InventoryWindow
