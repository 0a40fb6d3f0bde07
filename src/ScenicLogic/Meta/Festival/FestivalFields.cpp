// The field lists of the Festival folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/Festival/FestivalAchievementButtonController.h"

namespace TW::RH::ScenicLogic::Meta::Festival {

const Json::Fields<FestivalAchievementButtonController>& FestivalAchievementButtonController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<FestivalAchievementButtonController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("mark", &FestivalAchievementButtonController::markPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Festival
