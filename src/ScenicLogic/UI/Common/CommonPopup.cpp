#include "ScenicLogic/UI/Common/CommonPopup.h"

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::UI::Common {

TW::RH::Common::Signal<CommonPopup&>& CommonPopup::Shown() {
  static TW::RH::Common::Signal<CommonPopup&> shown;
  return shown;
}

TW::RH::Common::Signal<CommonPopup&>& CommonPopup::Hiden() {
  static TW::RH::Common::Signal<CommonPopup&> hiden;
  return hiden;
}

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
