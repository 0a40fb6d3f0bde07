// The panel under the talent grid: its caption (the overall talent level, or the maximum) and the one
// button that buys a random upgrade at its price, shown with the icon of the currency the price row names.
// With too little currency the button keeps its face and price, and its click asks for the shop instead.
//
// TalentUpgradeButton's template fields: "background" (the face Image's path), "spriteActive",
// "spriteDisable" (sprite ids), "price" (the price Text's path). The button's element carries a Button.
// TalentsUpgradePanel's: "caption" (Text), "upgradeButton" (the TalentUpgradeButton's element),
// "requiredLevelPanel" (an element, kept hidden).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Talents {

class TalentUpgradeButton final : public Engine::Ui::WidgetOf<TalentUpgradeButton> {
 public:
  static constexpr const char* kTypeName = "TalentUpgradeButton";
  TalentUpgradeButton() = default;
  // A copy listens to its own button.
  TalentUpgradeButton(const TalentUpgradeButton&) = default;
  TalentUpgradeButton& operator=(const TalentUpgradeButton&) = delete;

  // Keys: ScenicLogic/Meta/Talents/TalentsFields.cpp
  static const Json::Fields<TalentUpgradeButton>& JsonFields();
  void OnAttached() override;

  void SetActive(bool active) const;
  void SetPrice(int32_t price, CoreLogic::Currency::CurrencyType currency) {
    price_ = price;
    currency_ = currency;
  }
  void SetActivePrice(bool affordable) { activePrice_ = affordable; }
  void SetActiveState(bool active) { activeState_ = active; }
  void SetClickCallback(std::function<void()> callback) { onClick_ = std::move(callback); }
  void UpdateViews(const Localization::LocalizationManager* localization) const;

  [[nodiscard]] int32_t Price() const { return price_; }
  [[nodiscard]] bool ActivePrice() const { return activePrice_; }

 private:
  void Listen();

  std::string background_ = "";
  std::string spriteActive_;
  std::string spriteDisable_;
  std::string priceText_ = "price";

  Engine::Ui::Fresh<int32_t> price_ = 0;
  Engine::Ui::Fresh<CoreLogic::Currency::CurrencyType> currency_ = CoreLogic::Currency::CurrencyType::Soft;
  Engine::Ui::Fresh<bool> activePrice_ = false;
  Engine::Ui::Fresh<bool> activeState_ = false;
  std::function<void()> onClick_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

class TalentsUpgradePanel final : public Engine::Ui::WidgetOf<TalentsUpgradePanel> {
 public:
  static constexpr const char* kTypeName = "TalentsUpgradePanel";
  TalentsUpgradePanel() = default;
  // A copy has no handlers of its own yet.
  TalentsUpgradePanel(const TalentsUpgradePanel&) = default;
  TalentsUpgradePanel& operator=(const TalentsUpgradePanel&) = delete;

  // Keys: ScenicLogic/Meta/Talents/TalentsFields.cpp
  static const Json::Fields<TalentsUpgradePanel>& JsonFields();

  void Initialize(std::shared_ptr<Localization::LocalizationManager> localization);
  void SetConditionMaxLevel() const;
  void SetTalentLevel(int32_t level) const;
  // The wallet is short of `price`: the click asks for the shop.
  void SetConditionCost(int32_t price, CoreLogic::Currency::CurrencyType currency);
  // The wallet covers `price`: the click buys.
  void SetConditionNone(int32_t price, CoreLogic::Currency::CurrencyType currency);

  [[nodiscard]] Engine::Ui::Stream<>& OnClickNotEnoughCurrency() { return notEnoughCurrency_; }
  [[nodiscard]] Engine::Ui::Stream<>& OnClickUpgrade() { return upgrade_; }
  [[nodiscard]] TalentUpgradeButton* Button() const;

 private:
  void ShowButton(int32_t price, CoreLogic::Currency::CurrencyType currency, bool affordable,
                  Engine::Ui::Stream<>& click);

  std::string caption_ = "caption";
  std::string upgradeButton_ = "upgradeButton";
  std::string requiredLevelPanel_ = "requiredLevel";

  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Stream<> notEnoughCurrency_;
  Engine::Ui::Stream<> upgrade_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Talents
