// The one action button of a skin in the skins panel: buy the hero first (his price, or the plain face of
// a hero that is claimed), buy the skin (its store price; not interactable until the hero is owned, and a
// press then plays the skin toast), or select it (the caption says whether it can be pressed).
//
// Template fields: HeroSkinBuyingButton: none (beside a Button). HeroesSkinsLayoutButtonsController:
// "selectActiveKey", "selectDisabledKey" (localisation keys), "buyingErrorController", "buySkinButton",
// "selectButton", "buyHeroButton", "priceLabel", "selectLabel", "heroPriceLabel", "heroSimpleLabel" (paths).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Subscriptions.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Heroes {
class HeroesManager;
class HeroesSkinsManager;
}  // namespace TW::RH::CoreLogic::Heroes
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::Engine::Ui {
class Button;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {

class HeroSkinBuyingButton final : public Engine::Ui::WidgetOf<HeroSkinBuyingButton> {
 public:
  static constexpr const char* kTypeName = "HeroSkinBuyingButton";
  HeroSkinBuyingButton() = default;
  // A copy keeps the template's settings only.
  HeroSkinBuyingButton(const HeroSkinBuyingButton&) = default;
  HeroSkinBuyingButton& operator=(const HeroSkinBuyingButton&) = delete;

  void OnAttached() override;
  void SetInteractable(bool interactable) const;

  Engine::Ui::Fresh<Signal<>> OnClick;
  // A press while the button is not interactable.
  Engine::Ui::Fresh<Signal<>> OnClickDisabled;

 private:
  [[nodiscard]] Engine::Ui::Button* ButtonComponent() const;

  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> clickDisabled_;
};

class HeroesSkinsLayoutButtonsController final
    : public Engine::Ui::WidgetOf<HeroesSkinsLayoutButtonsController>,
      public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "HeroesSkinsLayoutButtonsController";
  enum class ButtonType : uint8_t { BuyHeroButton = 0, BuySkinButton = 1, SelectHeroButton = 2 };

  HeroesSkinsLayoutButtonsController() = default;
  // A copy keeps the template's settings only.
  HeroesSkinsLayoutButtonsController(const HeroesSkinsLayoutButtonsController&) = default;
  HeroesSkinsLayoutButtonsController& operator=(const HeroesSkinsLayoutButtonsController&) = delete;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<HeroesSkinsLayoutButtonsController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Setup(const std::string& skinId);
  void SwitchButtonActive(ButtonType type) const;
  void SetSelectButton(bool interactable) const;
  void SetBuyHeroButtonState(const std::string& heroId) const;
  void SwitchHeroButtonLabel(bool priceFace) const;

  [[nodiscard]] HeroSkinBuyingButton* BuySkinButton() const;

  Engine::Ui::Fresh<Signal<>> OnBuySkinButtonClick;
  Engine::Ui::Fresh<Signal<>> OnBuyHeroButtonClick;
  Engine::Ui::Fresh<Signal<>> OnSelectButtonClick;

 private:
  [[nodiscard]] Engine::Ui::Button* ButtonAt(const std::string& path) const;
  void WritePrice(const std::string& path, const std::string& text) const;
  void OnDisabledBuyingSkinButtonClicked() const;

  std::string selectActiveKey_ = "Window_hero_skin_select";
  std::string selectDisabledKey_ = "Window_hero_skin_selected";
  std::string buyingErrorController_ = "skinError";
  std::string buySkinButton_ = "buySkinButton";
  std::string selectButton_ = "selectButton";
  std::string buyHeroButton_ = "buyHeroButton";
  std::string priceLabel_ = "buySkinButton/price";
  std::string selectLabel_ = "selectButton/label";
  std::string heroPriceLabel_ = "buyHeroButton/price";
  std::string heroSimpleLabel_ = "buyHeroButton/simple";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesManager>> heroesManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesSkinsManager>> heroesSkinsManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Shop::ShopManager>> shopManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  Engine::Ui::Subscriptions subscriptions_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> select_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> buyHero_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins
