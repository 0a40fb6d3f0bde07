// The buttons of the item pop-up: equip or take off, upgrade for crystals (its bright or grey face only
// changes the look: it stays clickable), and upgrade for an advert with the crystals it makes up and the
// adverts left today.
//
// Template fields: "equipButton", "equipText", "upgradeButton", "upgradeText", "adsButton", "countAds",
// "fieldAdsButton" (paths below the widget's element), "upgradeButtonAvailable",
// "upgradeButtonNotAvailable" (the upgrade button's colours, "#RRGGBBAA").
#pragma once

#include <string>

#include "Engine/Ui/Color.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {
class Button;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

class EquipmentInfoButtons final : public Engine::Ui::WidgetOf<EquipmentInfoButtons> {
 public:
  static constexpr const char* kTypeName = "EquipmentInfoButtons";
  enum class TypeButton { Ads = 0, Upgrade = 1 };

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<EquipmentInfoButtons>& JsonFields();

  // Shows the button of `type` (the ad button with its count line), hides the other; returns it.
  Engine::Ui::Button* ActivateType(TypeButton type);
  void SetAdsButton(int32_t price, const std::string& text,
                    const Localization::LocalizationManager* localization);
  void SetUpgradeButton(bool available, int32_t price, const Localization::LocalizationManager* localization);
  void SetEquipButton(bool interactable, const std::string& text,
                      const Localization::LocalizationManager* localization);
  // Hides both upgrade buttons and the count line.
  void HideUpgrades();

  [[nodiscard]] Engine::Ui::Button* EquipButton() const;
  [[nodiscard]] Engine::Ui::Button* UpgradeButton() const;
  [[nodiscard]] Engine::Ui::Button* AdsButton() const;

 private:
  void SetText(const std::string& path, const std::string& text,
               const Localization::LocalizationManager* localization) const;
  void Show(const std::string& path, bool on) const;

  std::string equipButton_ = "equipButton";
  std::string equipText_ = "equipButton/label";
  std::string upgradeButton_ = "upgradeButton";
  std::string upgradeText_ = "upgradeButton/label";
  std::string adsButton_ = "adsButton";
  std::string countAds_ = "countAds";
  std::string fieldAdsButton_ = "adsButton/label";
  Engine::Ui::Color upgradeButtonAvailable_{0.30f, 0.69f, 0.31f, 1.0f};
  Engine::Ui::Color upgradeButtonNotAvailable_{0.45f, 0.45f, 0.45f, 1.0f};
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
