// The field lists of the BattlePass folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/BattlePass/BattlePassButtonController.h"

namespace TW::RH::ScenicLogic::Meta::BattlePass {

// Puts this widget's five keys after those of the base widget. Templates refer to the key strings,
// so changing one breaks the templates that use it, while the members can be renamed freely.
const Json::Fields<BattlePassButtonController>& BattlePassButtonController::JsonFields() {
  using Engine::Ui::TemplateField;
  // Built on the first call and kept, so the returned reference stays valid afterwards.
  static const auto fields = Json::Extend<BattlePassButtonController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("title", &BattlePassButtonController::title_),
      TemplateField("progress", &BattlePassButtonController::progress_),
      TemplateField("progressLabel", &BattlePassButtonController::progressLabel_),
      TemplateField("notification", &BattlePassButtonController::notification_),
      TemplateField("titleLocalizationKey", &BattlePassButtonController::titleLocalizationKey_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::BattlePass
