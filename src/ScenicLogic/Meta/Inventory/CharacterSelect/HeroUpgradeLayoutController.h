// The hero upgrade panel of the hero selection: the hero's details, the next level's price in crystals and
// hero tokens, the hero's level rewards with those reached marked, and the button that buys the level
// (not interactable while the rules refuse it; its maximum face at the last level). It fills itself again
// on every hero upgrade. While it shows, the inventory camera's backdrop is hidden; the back key closes it
// before anything under it.
//
// Template fields: HeroUpgradeLayoutController: "upgradeButton", "upgradeMessage", "priceController",
// "characteristicsController", "heroInfoController", "closeButton", "heroProgressCurrencyContainer".
// UpgradePriceController: "progressCurrencyLocalizationKey", "progressCurrencyPriceLabel",
// "softCurrencyPriceLabel". UpgradeButton (beside a Button): "priceContent", "maxLvlContent".
// HeroProgressCharacteristicsController: "characteristicsViews" (paths).
// UpgradeCharacteristicsViewController: "levelLocalizationKey", "allHeroesLabel", "contentLabel", "level",
// "blockedContent", "recievedContent". UpgradeLayoutUpgradeMessage: "levelLabel".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Heroes {
class HeroesManager;
struct HeroState;
}  // namespace TW::RH::CoreLogic::Heroes
namespace TW::RH::CoreLogic::Heroes::Data {
struct HeroesProgressData;
struct HeroProgressData;
}  // namespace TW::RH::CoreLogic::Heroes::Data
namespace TW::RH::CoreLogic::Heroes::Events {
struct HeroUpgradedEvent;
}
namespace TW::RH::Engine::Ui {
class Button;
class UiSystem;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::GameResources {
class IconsResources;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

class HeroInfoController;

class UpgradePriceController final : public Engine::Ui::WidgetOf<UpgradePriceController>,
                                     public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "UpgradePriceController";
  static constexpr const char* ProgressCurrencyContentFormat = "{0} {1}";
  static constexpr const char* ProgressCurrencyFormat = "{0}/{1}";
  static constexpr const char* SoftCurrencyFormat = "x {0}";

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<UpgradePriceController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Writes both prices; the hero-token part reads what the player owns over the price.
  void Set(const CoreLogic::Heroes::Data::HeroesProgressData& level) const;

 private:
  std::string progressCurrencyLocalizationKey_ = "Window_inventory_currency_hero_progress";
  std::string progressCurrencyPriceLabel_ = "progressCurrencyPriceLabel";
  std::string softCurrencyPriceLabel_ = "softCurrencyPriceLabel";
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currencyManager_;
};

class UpgradeButton final : public Engine::Ui::WidgetOf<UpgradeButton> {
 public:
  static constexpr const char* kTypeName = "UpgradeButton";
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<UpgradeButton>& JsonFields();
  [[nodiscard]] Engine::Ui::Button* ButtonComponent() const;
  void SetPriceState(bool interactable) const;
  void SetMaxLevelState() const;

 private:
  std::string priceContent_ = "priceContent";
  std::string maxLvlContent_ = "maxLvlContent";
};

class UpgradeCharacteristicsViewController final
    : public Engine::Ui::WidgetOf<UpgradeCharacteristicsViewController> {
 public:
  static constexpr const char* kTypeName = "UpgradeCharacteristicsViewController";
  static constexpr const char* AddFormat = "+ {0}";
  static constexpr const char* MultFormat = "+ {0}%";
  static constexpr const char* ContentFormat = "{0} {1}";

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<UpgradeCharacteristicsViewController>& JsonFields();
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization);
  // Reached once the hero's level is at least the reward's.
  void Set(const CoreLogic::Heroes::Data::HeroProgressData& reward,
           const CoreLogic::Heroes::HeroState& hero) const;
  // The stat's name and the amount, as the reward's display kind writes it.
  [[nodiscard]] std::string GetDescription(const CoreLogic::Heroes::Data::HeroProgressData& reward) const;
  [[nodiscard]] std::string GetLevelText(const std::string& level) const;

 private:
  std::string levelLocalizationKey_ = "Window_hero_upgrade_reward_level";
  std::string allHeroesLabel_ = "allHeroesLabel";
  std::string contentLabel_ = "contentLabel";
  std::string level_ = "level";
  std::string blockedContent_ = "blockedContent";
  std::string recievedContent_ = "recievedContent";
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
};

class HeroProgressCharacteristicsController final
    : public Engine::Ui::WidgetOf<HeroProgressCharacteristicsController>,
      public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "HeroProgressCharacteristicsController";
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<HeroProgressCharacteristicsController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // One row per reward while there are rows; rows beyond the rewards keep what they showed.
  void Set(const std::string& heroId) const;
  [[nodiscard]] std::vector<UpgradeCharacteristicsViewController*> Views() const;

 private:
  std::vector<std::string> characteristicsViews_;
  std::shared_ptr<CoreLogic::Heroes::HeroesManager> heroesManager_;
};

class UpgradeLayoutUpgradeMessage final : public Engine::Ui::WidgetOf<UpgradeLayoutUpgradeMessage> {
 public:
  static constexpr const char* kTypeName = "UpgradeLayoutUpgradeMessage";
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<UpgradeLayoutUpgradeMessage>& JsonFields();
  void Set(int32_t level) const;

 private:
  std::string levelLabel_ = "levelLabel";
};

class HeroUpgradeLayoutController final : public Engine::Ui::WidgetOf<HeroUpgradeLayoutController>,
                                          public CoreLogic::Events::Receiver,
                                          public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "HeroUpgradeLayoutController";
  HeroUpgradeLayoutController() = default;
  // A copy keeps the template's settings only.
  HeroUpgradeLayoutController(const HeroUpgradeLayoutController&) = default;
  HeroUpgradeLayoutController& operator=(const HeroUpgradeLayoutController&) = delete;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<HeroUpgradeLayoutController>& JsonFields();
  // Once, from the hero selection.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::IconsResources> abilityIcons);
  void Show(const std::string& heroId);
  void Hide();
  void SetInfo(const std::string& heroId);

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] HeroInfoController* HeroInfo() const;
  [[nodiscard]] UpgradeButton* Upgrade() const;
  [[nodiscard]] HeroProgressCharacteristicsController* Characteristics() const;

  void OnHeroUpgraded(const CoreLogic::Heroes::Events::HeroUpgradedEvent& event);

  Engine::Ui::Fresh<Signal<>> LayoutShowed;
  Engine::Ui::Fresh<Signal<>> LayoutHidden;

 private:
  [[nodiscard]] bool CloseInteractable() const;

  std::string upgradeButton_ = "upgradeButton";
  std::string upgradeMessage_ = "upgradeMessage";
  std::string priceController_ = "price";
  std::string characteristicsController_ = "rewards";
  std::string heroInfoController_ = "info";
  std::string closeButton_ = "closeButton";
  std::string heroProgressCurrencyContainer_ = "price/heroProgress";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Heroes::HeroesManager>> heroesManager_;
  // Weak: the interface owns this widget; a strong hold would keep both, and what the widget holds, forever.
  Engine::Ui::Fresh<std::weak_ptr<Engine::Ui::UiSystem>> ui_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::string> selectedHero_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> upgrade_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> back_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect
