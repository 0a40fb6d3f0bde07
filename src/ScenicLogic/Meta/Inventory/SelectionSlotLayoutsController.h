// The panel that shows the item being equipped while the player picks its place: its rarity background,
// icon and level slide up into place and fade in over 0.4 s of real time (the inventory pauses the game,
// and on game time the panel would stay transparent).
//
// Template fields: "movingPanel" (element with a CanvasGroup), "background", "icon" (Images),
// "descriptionLabel" (Text).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

class SelectionSlotLayoutsController final : public Engine::Ui::WidgetOf<SelectionSlotLayoutsController>,
                                             public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "SelectionSlotLayoutsController";
  static constexpr float Offset = 100.0f;
  static constexpr double Duration = 0.4;

  SelectionSlotLayoutsController() = default;
  // A copy keeps the template's settings and runs no animation of the original's.
  SelectionSlotLayoutsController(const SelectionSlotLayoutsController&) = default;
  SelectionSlotLayoutsController& operator=(const SelectionSlotLayoutsController&) = delete;
  ~SelectionSlotLayoutsController() override;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<SelectionSlotLayoutsController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  void Set(const UI::Screens::InventoryScreen::InventoryItemInfo& info);
  // The panel's centre in the interface root's space.
  [[nodiscard]] TW::RH::Common::Vector2 Position() const;
  void SetActive(bool on);

 private:
  void PlayAnimatiom();

  std::string movingPanel_ = "movingPanel";
  std::string background_ = "movingPanel/background";
  std::string icon_ = "movingPanel/icon";
  std::string descriptionLabel_ = "movingPanel/descriptionLabel";
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::optional<TW::RH::Common::Vector2>> restPosition_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
