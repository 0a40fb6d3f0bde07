/*
 * Switches popup elements on and off, with signals shared by all CommonPopup objects, subclasses
 * included.
 */
#include "ScenicLogic/UI/Common/CommonPopup.h"

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::UI::Common {

Signal<CommonPopup&>& CommonPopup::Shown() {
  static Signal<CommonPopup&> shown;
  return shown;
}

Signal<CommonPopup&>& CommonPopup::Hiden() {
  static Signal<CommonPopup&> hiden;
  return hiden;
}

// Listeners run after the switch, so they find the element already set active.
void CommonPopup::Show() {
  Owner().SetActive(true);
  Shown().Emit(*this);
}

void CommonPopup::Hide() {
  Owner().SetActive(false);
  Hiden().Emit(*this);
}

void ClickableBackground::Show() {
  Owner().SetActive(true);
}

void ClickableBackground::Hide() {
  Owner().SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::UI::Common
