// The heroes button of the inventory's worn equipment: a tap asks the window for the hero selection; its
// badge shows while some hero can buy a level or some hero has a skin not yet seen.
//
// Template fields: "notification" (the badge's element). The element carries a Button.
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Heroes {
class HeroesManager;
class HeroesSkinsManager;
}  // namespace TW::RH::CoreLogic::Heroes
namespace TW::RH::CoreLogic::Heroes::Events {
struct HeroUpgradedEvent;
struct SkinDiscoveredEvent;
}  // namespace TW::RH::CoreLogic::Heroes::Events

namespace TW::RH::ScenicLogic::Meta::Inventory {

class HeroesButton final : public Engine::Ui::WidgetOf<HeroesButton>,
                           public CoreLogic::Events::Receiver,
                           public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "HeroesButton";
  HeroesButton() = default;
  // A copy keeps the template's settings only.
  HeroesButton(const HeroesButton&) = default;
  HeroesButton& operator=(const HeroesButton&) = delete;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<HeroesButton>& JsonFields();
  void OnAttached() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Setup() { SetupNotification(); }
  void SetupNotification();
  [[nodiscard]] bool NotificationShown() const;

  void OnHeroUpgraded(const CoreLogic::Heroes::Events::HeroUpgradedEvent& event);
  void OnHeroDiscovered(const CoreLogic::Heroes::Events::SkinDiscoveredEvent& event);

  Engine::Ui::Fresh<Signal<>> OnClicked;

 private:
  std::string notification_ = "notification";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesManager>> heroesManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesSkinsManager>> skinsManager_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
