// The field lists of the UI folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic::Localization::UI {

const Json::Fields<LocalizationText>& LocalizationText::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<LocalizationText>(Engine::Ui::Widget::JsonFields(),
                                                            TemplateField("key", &LocalizationText::key_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Localization::UI
