// The inventory's tarot button: shown and taking taps from the unlock level of "taro_card_deck" on (the
// deck is always open when the definitions lack the key); its badge shows while a card can be enhanced
// or a new card has arrived.
//
// Template (on the button's element, beside its Button and an ActiveByLevelController):
//  {"type": "TaroCardsButton", "notification": "notification", "activeByLevelController": ""}.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::TaroCards {
class TaroCardsManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

class TaroCardsButton final : public Engine::Ui::WidgetOf<TaroCardsButton>,
                              public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TaroCardsButton";
  static constexpr const char* UnlockKey = "taro_card_deck";

  TaroCardsButton() = default;
  // A copy keeps the template's paths only.
  TaroCardsButton(const TaroCardsButton&) = default;
  TaroCardsButton& operator=(const TaroCardsButton&) = delete;

  void Read(const nlohmann::json& fields) override;
  void OnAttached() override;
  // Takes the managers it does not hold yet.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The unlock level applied to the button and its visibility, then the badge.
  void Setup();
  void SetupNotification();
  [[nodiscard]] int32_t UnlockLevel() const;
  [[nodiscard]] bool NotificationShown() const;

  Engine::Ui::Stream<> OnClicked;

 private:
  std::string notification_ = "notification";
  std::string activeByLevelController_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::BattleManager>> battleManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::TaroCards::TaroCardsManager>> taroCardsManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Defaults::DefsManager>> defs_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
