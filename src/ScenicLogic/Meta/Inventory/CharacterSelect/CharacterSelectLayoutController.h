// The hero selection panel of the inventory: a card per hero (portrait in his worn skin, frame, level of
// the level count, badges for a level to buy, skins not yet seen and a hero not yet seen), the chosen
// hero's details, and what can be done with him: claim or buy him, take him into battle (the battle then
// reloads with him), open his upgrade panel and his skins panel. Browsing shows each chosen hero on the
// hero view's model; closing returns the model to the hero used in battle and shows the pet again. A
// refused purchase explains itself: a chapter or level toast, or, short of crystals or gold, the shop's
// section. The processing loader shows only once the rules took a purchase and hides when they answer.
//
// Template fields: HeroSelectionViewController (a selection card): "heroIcon", "frameIcon", "levelLabel",
// "upgradeNotification", "notification". HeroesSelectorController (a selection list): "heroesIcons"
// (portraits by skin id), "inventoryItemsIcons" (frames by frame type). HeroSelectionButtonsController:
// "upgradeNotification", "selectButton", "buyButton", "buySimpleText", "buyPriceText", "buyPriceBlock",
// "hardCurrencyIcon", "softCurrencyIcon". HeroBuyingErrorController (a toast on real time):
// "errorLabel". CharacterSelectLayoutController: "abilitiesIconResources" (the ability icon table),
// "closeButton", "upgradeButton", "skinsButton", "characterUpgrade", "infoController", "heroesSelector",
// "buttonsController", "buyingErrorController", "skinsLayoutController" (paths).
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
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Common/Selector/BaseSelectorController.h"
#include "ScenicLogic/Meta/UI/Common/Selector/ISelectionView.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Heroes {
class HeroesManager;
class HeroesSkinsManager;
struct HeroPriceData;
}  // namespace TW::RH::CoreLogic::Heroes
namespace TW::RH::CoreLogic::Heroes::Events {
struct HeroBoughtEvent;
struct HeroBuyingRefusedEvent;
struct HeroChangedEvent;
struct HeroUpgradedEvent;
}  // namespace TW::RH::CoreLogic::Heroes::Events
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
class IconsResources;
}  // namespace TW::RH::ScenicLogic::GameResources
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::Meta {
struct Meta_ScreenDisplayed;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect {
class SkinsLayoutButton;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {
class HeroesSkinsLayoutController;
}

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

class HeroInfoController;
class HeroUpgradeLayoutController;

class HeroSelectionViewController final : public UI::Common::Selector::SelectionCard {
 public:
  static constexpr const char* kTypeName = "HeroSelectionViewController";
  static constexpr const char* LevelFormat = "{0}/{1}";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<HeroSelectionViewController>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  // Absent sprites clear their images.
  void Set(const std::string& heroId, const std::string* icon, const std::string* frame, int32_t level,
           int32_t maxLevel, bool canUpgrade, bool hasNewSkins, bool isDiscovered);

 private:
  std::string heroIcon_ = "heroIcon";
  std::string frameIcon_ = "frameIcon";
  std::string levelLabel_ = "levelLabel";
  std::string upgradeNotification_ = "upgradeNotification";
  std::string notification_ = "notification";
};

class HeroesSelectorController final
    : public UI::Common::Selector::BaseSelectorController<HeroSelectionViewController,
                                                          HeroesSelectorController> {
 public:
  static constexpr const char* kTypeName = "HeroesSelectorController";
  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 protected:
  void PrepareSet() override;
  void SetView(HeroSelectionViewController& view, const std::string& heroId) override;
  void OnViewClicked(const std::string& heroId) override;

 private:
  std::string heroesIcons_ = "Settings/HeroIcons";
  std::string inventoryItemsIcons_ = "Settings/HeroFrames";
  std::shared_ptr<GameResources::AtlasSpritesResource> portraits_;
  std::shared_ptr<GameResources::AtlasSpritesResource> frames_;
  std::shared_ptr<CoreLogic::Heroes::HeroesManager> heroesManager_;
  std::shared_ptr<CoreLogic::Heroes::HeroesSkinsManager> skinsManager_;
  int32_t maxLevel_ = 0;
};

class HeroSelectionButtonsController final : public Engine::Ui::WidgetOf<HeroSelectionButtonsController>,
                                             public CoreLogic::Events::Receiver,
                                             public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "HeroSelectionButtonsController";
  HeroSelectionButtonsController() = default;
  // A copy keeps the template's settings only.
  HeroSelectionButtonsController(const HeroSelectionButtonsController&) = default;
  HeroSelectionButtonsController& operator=(const HeroSelectionButtonsController&) = delete;

  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Set(const std::string& heroId);
  void SetBuyButtonState(const std::string& heroId) const;

  void OnHeroChanged(const CoreLogic::Heroes::Events::HeroChangedEvent& event);
  void OnHeroBought(const CoreLogic::Heroes::Events::HeroBoughtEvent& event);
  void OnHeroBuyRefused(const CoreLogic::Heroes::Events::HeroBuyingRefusedEvent& event);

 private:
  void SetCurrencyView(const std::string& price) const;
  void SetSimpleView() const;
  void OnBuyButtonClicked();
  void OnSelectButtonClicked();
  void HideLoader();

  std::string upgradeNotification_ = "upgradeNotification";
  std::string selectButton_ = "selectButton";
  std::string buyButton_ = "buyButton";
  std::string buySimpleText_ = "buyButton/simple";
  std::string buyPriceText_ = "buyButton/priceBlock/price";
  std::string buyPriceBlock_ = "buyButton/priceBlock";
  std::string hardCurrencyIcon_ = "buyButton/priceBlock/hard";
  std::string softCurrencyIcon_ = "buyButton/priceBlock/soft";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesManager>> heroesManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Shop::ShopManager>> shopManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  Engine::Ui::Fresh<std::string> selectedHero_;
  // A purchase started here waits for the rules' answer.
  Engine::Ui::Fresh<bool> buying_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> buy_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> select_;
};

// A toast on real time (the inventory pauses the game).
class HeroBuyingErrorController final : public ScenicLogic::Common::UI::ErrorController {
 public:
  static constexpr const char* kTypeName = "HeroBuyingErrorController";
  static constexpr const char* ChapterFormatKey = "Window_hero_active_get_button_notification";
  static constexpr const char* LevelFormatKey = "Window_hero_active_level_notification";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<HeroBuyingErrorController>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Each does nothing while the toast plays.
  void ShowChapterError(const CoreLogic::Heroes::HeroPriceData& price);
  void ShowLevelError(const CoreLogic::Heroes::HeroPriceData& price);

 protected:
  [[nodiscard]] Engine::Tasks::TimeKind Clock() const override { return Engine::Tasks::TimeKind::Real; }

 private:
  void Play(const std::string& text);

  std::string errorLabel_ = "label";
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chaptersManager_;
};

class CharacterSelectLayoutController final : public Engine::Ui::WidgetOf<CharacterSelectLayoutController>,
                                              public CoreLogic::Events::Receiver,
                                              public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "CharacterSelectLayoutController";
  CharacterSelectLayoutController() = default;
  // A copy keeps the template's settings only.
  CharacterSelectLayoutController(const CharacterSelectLayoutController&) = default;
  CharacterSelectLayoutController& operator=(const CharacterSelectLayoutController&) = delete;

  void Read(const nlohmann::json& fields) override;
  // Both once, in this order, when the inventory window is made.
  void Init();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Show();
  void Hide();
  void SetBackPressBlocked(bool blocked) { isBackPressBlocked_ = blocked; }

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool IsBackPressBlocked() const { return isBackPressBlocked_; }
  [[nodiscard]] HeroesSelectorController* Selector() const;
  [[nodiscard]] HeroInfoController* Info() const;
  [[nodiscard]] HeroUpgradeLayoutController* Upgrade() const;
  [[nodiscard]] UI::Screens::InventoryScreen::HeroesSkins::HeroesSkinsLayoutController* Skins() const;
  [[nodiscard]] UI::Screens::InventoryScreen::CharacterSelect::SkinsLayoutButton* SkinsButton() const;

  void OnHeroBuyingRefused(const CoreLogic::Heroes::Events::HeroBuyingRefusedEvent& event);
  void OnHeroBought(const CoreLogic::Heroes::Events::HeroBoughtEvent& event);
  void OnHeroUpgraded(const CoreLogic::Heroes::Events::HeroUpgradedEvent& event);
  void OnMetaScreenChanged(const Meta_ScreenDisplayed& event);

 private:
  [[nodiscard]] const std::string& ChosenHero() const;
  [[nodiscard]] bool CloseInteractable() const;
  void OnHeroSelected(const std::string& heroId);
  void OnSkinsButtonClicked();
  void OnSkinLayoutClosed();
  void DisplayHeroInfo(const std::string& heroId);
  void SetSkinsButton(const std::string& heroId) const;
  void PushHeroChanged(const std::string& heroId) const;

  std::string abilitiesIconResources_ = "Settings/AbilityIcons";
  std::string closeButton_ = "closeButton";
  std::string upgradeButton_ = "upgradeButton";
  std::string skinsButton_ = "skinsButton";
  std::string characterUpgrade_ = "upgrade";
  std::string infoController_ = "info";
  std::string heroesSelector_ = "heroes";
  std::string buttonsController_ = "buttons";
  std::string buyingErrorController_ = "buyingError";
  std::string skinsLayoutController_ = "skins";
  Engine::Ui::Fresh<std::shared_ptr<GameResources::IconsResources>> abilityIcons_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesManager>> heroesManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesSkinsManager>> skinsManager_;
  Engine::Ui::Fresh<bool> isBackPressBlocked_ = false;
  Engine::Ui::Subscriptions subscriptions_;
  Engine::Ui::Fresh<Connection> skinsClosed_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> upgrade_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> back_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect
