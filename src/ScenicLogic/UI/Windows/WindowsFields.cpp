// The field lists of the Windows folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationWindow.h"

namespace TW::RH::ScenicLogic::UI::Windows {

const Json::Fields<LowStorageSpaceNotificationWindow>& LowStorageSpaceNotificationWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<LowStorageSpaceNotificationWindow>(
      LowStorageSpaceNotificationWindow::PopUpWindow::JsonFields(),
      TemplateField("closeButton", &LowStorageSpaceNotificationWindow::closeButton_),
      TemplateField("body", &LowStorageSpaceNotificationWindow::body_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::Windows
