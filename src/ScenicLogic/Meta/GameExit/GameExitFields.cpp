// The field lists of the GameExit folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/GameExit/ApplicationQuitWindow.h"

namespace TW::RH::ScenicLogic::Meta::GameExit {

const Json::Fields<ApplicationQuitWindow>& ApplicationQuitWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ApplicationQuitWindow>(
      Engine::Ui::Widget::JsonFields(), TemplateField("duration", &ApplicationQuitWindow::duration),
      TemplateField("startScale", &ApplicationQuitWindow::startScale),
      TemplateField("fadeDelay", &ApplicationQuitWindow::fadeDelay),
      TemplateField("fadeDuration", &ApplicationQuitWindow::fadeDuration));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::GameExit
