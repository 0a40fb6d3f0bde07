// The skins panel of the hero selection, for one hero: his skins as cards, the chosen skin's name and
// description, and its action button. Choosing a card previews the skin on the hero view's model. The
// player's choices change the hero's worn skin and the hero used in battle: selecting a skin wears it and
// makes its hero current, a skin bought is worn and its hero made current, and a hero bought here becomes
// current; whenever the current hero changes, the battle is told to reload with him. A purchase shows
// the processing loader only once the rules took the request, and hides it on every outcome.
// Shown and hidden through its own Canvas, so that the element stays active.
//
// Template fields: HeroSkinInfoController: "nameLabel", "descriptionLabel". HeroesSkinsLayoutController:
// "closeButton", "infoController", "selectorController", "buttonsController" (paths).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Subscriptions.h"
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
struct HeroBoughtEvent;
struct HeroBuyingRefusedEvent;
struct SkinBoughtEvent;
struct SkinChangedEvent;
}  // namespace TW::RH::CoreLogic::Heroes::Events
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Shop::Events {
struct InAppPurchaseFailedEvent;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {

class HeroesSkinsLayoutButtonsController;
class HeroesSkinsSelectorController;

class HeroSkinInfoController final : public Engine::Ui::WidgetOf<HeroSkinInfoController> {
 public:
  static constexpr const char* kTypeName = "HeroSkinInfoController";
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<HeroSkinInfoController>& JsonFields();
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization);
  void Set(const std::string& nameKey, const std::string& descriptionKey) const;

 private:
  std::string nameLabel_ = "nameLabel";
  std::string descriptionLabel_ = "descriptionLabel";
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
};

class HeroesSkinsLayoutController final : public Engine::Ui::WidgetOf<HeroesSkinsLayoutController>,
                                          public CoreLogic::Events::Receiver,
                                          public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "HeroesSkinsLayoutController";
  HeroesSkinsLayoutController() = default;
  // A copy keeps the template's settings only.
  HeroesSkinsLayoutController(const HeroesSkinsLayoutController&) = default;
  HeroesSkinsLayoutController& operator=(const HeroesSkinsLayoutController&) = delete;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<HeroesSkinsLayoutController>& JsonFields();
  // Hides the panel.
  void OnAttached() override;
  // Once, from the hero selection.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Show(const std::string& heroId);
  void Hide();
  void SetupInfo(const std::string& skinId) const;
  void SetupSkinsSelector(const std::string& heroId, const std::string& skinId) const;
  void SetupButtons(const std::string& skinId) const;

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] HeroesSkinsSelectorController* Selector() const;
  [[nodiscard]] HeroesSkinsLayoutButtonsController* Buttons() const;

  void OnSkinChanged(const CoreLogic::Heroes::Events::SkinChangedEvent& event);
  void OnSkinBought(const CoreLogic::Heroes::Events::SkinBoughtEvent& event);
  void OnHeroBought(const CoreLogic::Heroes::Events::HeroBoughtEvent& event);
  void OnHeroBuyingRefused(const CoreLogic::Heroes::Events::HeroBuyingRefusedEvent& event);
  void OnPurchaseFailed(const CoreLogic::Shop::Events::InAppPurchaseFailedEvent& event);

  Engine::Ui::Fresh<Signal<>> OnClosed;

 private:
  [[nodiscard]] const std::string& ChosenSkin() const;
  void OnSkinClicked(const std::string& skinId);
  void OnSelectButtonClicked();
  void OnBuyHeroButtonClicked();
  void OnBuySkinButtonClicked();
  // Makes the hero current and, when that changes the hero used in battle, asks the battle to reload.
  void MakeCurrent(const std::string& heroId);
  void SetCanvas(bool enabled) const;

  std::string closeButton_ = "closeButton";
  std::string infoController_ = "info";
  std::string selectorController_ = "skins";
  std::string buttonsController_ = "buttons";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesSkinsManager>> skinsManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesManager>> heroesManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Shop::ShopManager>> shopManager_;
  // The hero whose purchase this panel started, until the rules answer (also after the panel closed, so
  // that the loader hides).
  Engine::Ui::Fresh<std::string> heroBuying_;
  // A skin purchase started here waits for the store.
  Engine::Ui::Fresh<bool> skinBuying_ = false;
  Engine::Ui::Subscriptions subscriptions_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins
