// The dismantle confirmation inside the item pop-up: the item, its level and its refund (crystals and the
// scroll of its kind). The confirm button works once per showing: the rules remove the item and credit
// the refund in one step, the lists refresh at once, and the reward pop-up only displays the refund.
//
// Template fields: "closeButton", "deconstructButton" (Buttons), "itemSlotBase" (element with an
// ItemSlotBase), "levelLabel", "scrollCountLabel", "softCurrencyCountLabel" (Texts), "scrollImage" (Image).
#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Fusion {
class DeconstructManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

class DeconstructWindow final : public Engine::Ui::WidgetOf<DeconstructWindow>,
                                public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "DeconstructWindow";
  DeconstructWindow() = default;
  // A copy keeps the template's settings only.
  DeconstructWindow(const DeconstructWindow&) = default;
  DeconstructWindow& operator=(const DeconstructWindow&) = delete;

  void Read(const nlohmann::json& fields) override;

  // Takes the services and wires the buttons; the panel starts hidden.
  void Initialize(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Show(const CoreLogic::Equipment::EquipmentItemInfo& item);
  void Hide();
  void Deconstruct();
  [[nodiscard]] bool IsShown() const;

 private:
  std::string closeButton_ = "closeButton";
  std::string deconstructButton_ = "deconstructButton";
  std::string itemSlotBase_ = "itemSlotBase";
  std::string levelLabel_ = "levelLabel";
  std::string scrollImage_ = "scrollImage";
  std::string scrollCountLabel_ = "scrollCountLabel";
  std::string softCurrencyCountLabel_ = "softCurrencyCountLabel";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Fusion::DeconstructManager>> deconstructManager_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  // The confirm button still works for the item shown.
  Engine::Ui::Fresh<bool> armed_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> confirm_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
