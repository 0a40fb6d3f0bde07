// The field lists of the Settings folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/Settings/CreatorsButton.h"
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

const Json::Fields<CreatorsButton>& CreatorsButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // A function-local static is built on the first call, and the returned reference stays valid
  // from then on.
  static const auto fields =
      Json::MakeFields<CreatorsButton>(TemplateField("popUpWindow", &CreatorsButton::popUpWindow_));
  return fields;
}

const Json::Fields<CreatorsWindow>& CreatorsWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // The list starts from the popup base's entries, so a template may also set any key PopUpWindow
  // takes, and the window's own four follow. A new member needs an entry here before a template
  // can fill it.
  static const auto fields = Json::Extend<CreatorsWindow>(
      CreatorsWindow::PopUpWindow::JsonFields(), TemplateField("scrollRect", &CreatorsWindow::scrollRect_),
      TemplateField("closeButton", &CreatorsWindow::closeButton_),
      TemplateField("animationTarget", &CreatorsWindow::animationTarget_),
      Engine::Ui::Quietly(Json::Field("animationSettings", &CreatorsWindow::animationSettings_)));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Settings
