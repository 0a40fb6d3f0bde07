// The field lists of the HUD folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/UI/HUD/Advertising/LootBoxWindowOpenerByLevelWithNotification.h"

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

// Lists five template keys against the widget's members. Being a static member, the function can
// name private fields. "shopButtonSettings" fills shopButtonSettingsPath_, so the key and the
// member differ by more than the trailing underscore.
const Json::Fields<LootBoxWindowOpenerByLevelWithNotification>&
LootBoxWindowOpenerByLevelWithNotification::JsonFields() {
  using Engine::Ui::TemplateField;
  // Built on the first call and kept for the whole run, so the returned reference stays valid and
  // later calls cost nothing.
  static const auto fields = Json::MakeFields<LootBoxWindowOpenerByLevelWithNotification>(
      TemplateField("hasEventNotification",
                    &LootBoxWindowOpenerByLevelWithNotification::hasEventNotification_),
      TemplateField("hasNotification", &LootBoxWindowOpenerByLevelWithNotification::hasNotification_),
      TemplateField("notification", &LootBoxWindowOpenerByLevelWithNotification::notification_),
      TemplateField("shopButtonSettings",
                    &LootBoxWindowOpenerByLevelWithNotification::shopButtonSettingsPath_),
      TemplateField("notificationGroup", &LootBoxWindowOpenerByLevelWithNotification::notificationGroup_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
