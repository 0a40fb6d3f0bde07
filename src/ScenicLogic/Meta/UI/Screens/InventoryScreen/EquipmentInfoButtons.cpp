/*
 * Fills and switches the item pop-up's buttons, which it finds by their template paths. Widgets
 * are looked up anew at each call and none is cached; a path that finds nothing is skipped without
 * a message. ActivateType chooses which upgrade button is visible, while SetAdsButton and
 * SetUpgradeButton write its content without showing it, so a caller needs both steps.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/EquipmentInfoButtons.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

Engine::Ui::Button* EquipmentInfoButtons::EquipButton() const {
  return WidgetAt<Engine::Ui::Button>(Owner(), equipButton_);
}

Engine::Ui::Button* EquipmentInfoButtons::UpgradeButton() const {
  return WidgetAt<Engine::Ui::Button>(Owner(), upgradeButton_);
}

Engine::Ui::Button* EquipmentInfoButtons::AdsButton() const {
  return WidgetAt<Engine::Ui::Button>(Owner(), adsButton_);
}

void EquipmentInfoButtons::Show(const std::string& path, bool on) const {
  if (Engine::Ui::Element* element = ElementAt(Owner(), path)) element->SetActive(on);
}

void EquipmentInfoButtons::SetText(const std::string& path, const std::string& text,
                                   const Localization::LocalizationManager* localization) const {
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), path);
  if (label == nullptr) return;
  // Without a localization manager the label keeps the font it has, and the text is still written.
  if (localization) label->SetFont(localization->CurrentFontName());
  label->SetValue(text);
}

Engine::Ui::Button* EquipmentInfoButtons::ActivateType(TypeButton type) {
  // Ads turns on the advert button and its count line and turns off the upgrade button; Upgrade
  // does the reverse. The result is null when the template lacks the chosen button.
  const bool ads = type == TypeButton::Ads;
  Show(adsButton_, ads);
  Show(countAds_, ads);
  Show(upgradeButton_, !ads);
  return ads ? AdsButton() : UpgradeButton();
}

void EquipmentInfoButtons::HideUpgrades() {
  Show(adsButton_, false);
  Show(countAds_, false);
  Show(upgradeButton_, false);
}

void EquipmentInfoButtons::SetAdsButton(int32_t price, const std::string& text,
                                        const Localization::LocalizationManager* localization) {
  SetText(fieldAdsButton_, "<sprite name=Crystall>  " + std::to_string(price), localization);
  SetText(countAds_, text, localization);
}

void EquipmentInfoButtons::SetUpgradeButton(bool available, int32_t price,
                                            const Localization::LocalizationManager* localization) {
  // The count line belongs to the advert offer, so one left from an earlier item must not stay
  // beside the crystal price.
  Show(countAds_, false);
  // A price of 50 gives the crystal sprite tag, two spaces and "50"; when not available, only the
  // sprite's name changes to the grey one.
  SetText(upgradeText_,
          (available ? "<sprite name=Crystall>  " : "<sprite name=Crystall_Gray>  ") + std::to_string(price),
          localization);
  if (Engine::Ui::Button* button = UpgradeButton())
    if (auto* image = button->Owner().Get<Engine::Ui::Image>())
      image->SetColor(available ? upgradeButtonAvailable_ : upgradeButtonNotAvailable_);
}

void EquipmentInfoButtons::SetEquipButton(bool interactable, const std::string& text,
                                          const Localization::LocalizationManager* localization) {
  if (Engine::Ui::Button* button = EquipButton()) button->SetInteractable(interactable);
  SetText(equipText_, text, localization);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
