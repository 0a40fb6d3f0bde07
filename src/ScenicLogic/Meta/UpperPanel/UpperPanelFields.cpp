// The field lists of the UpperPanel folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/UI/ScaleField.h"
#include "ScenicLogic/Meta/UpperPanel/AddCurrencyController.h"
#include "ScenicLogic/Meta/UpperPanel/AddEnergyController.h"

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

// The list is built on the first call and kept until the program ends, so callers may hold the
// returned reference; it has to stay `static` for that. The other `JsonFields` below work the same
// way. Member pointers tie each key to its field: renaming a member leaves templates working,
// changing a key does not.
const Json::Fields<AddCurrencyAnimation>& AddCurrencyAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  // The base widget's fields come first, so a template can set them beside the two added here.
  static const auto fields = Json::Extend<AddCurrencyAnimation>(
      Engine::Ui::Widget::JsonFields(),
      UI::ScaleField("startLocalScale", &AddCurrencyAnimation::startLocalScale),
      TemplateField("appearTime", &AddCurrencyAnimation::appearTime));
  return fields;
}

const Json::Fields<AddCurrencyController>& AddCurrencyController::JsonFields() {
  using Engine::Ui::TemplateField;
  // The key `template` fills `templatePath_`, the one entry here whose key and member differ.
  // `currencyType` alone is wrapped in `Quietly`.
  static const auto fields = Json::Extend<AddCurrencyController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("range", &AddCurrencyController::range),
      TemplateField("countMin", &AddCurrencyController::countMin),
      TemplateField("countMax", &AddCurrencyController::countMax),
      TemplateField("delayToUpdate", &AddCurrencyController::delayToUpdate),
      TemplateField("template", &AddCurrencyController::templatePath_),
      Engine::Ui::Quietly(TemplateField("currencyType", &AddCurrencyController::currencyType)));
  return fields;
}

const Json::Fields<AddEnergyAnimation>& AddEnergyAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  // Only the scale goes through `ScaleField`; the range and the time are plain template fields.
  static const auto fields = Json::Extend<AddEnergyAnimation>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("startEnergyRangeByHeightValue", &AddEnergyAnimation::startEnergyRangeByHeightValue),
      UI::ScaleField("startEnergyLocalScale", &AddEnergyAnimation::startEnergyLocalScale),
      TemplateField("appearTime", &AddEnergyAnimation::appearTime));
  return fields;
}

const Json::Fields<AddEnergyController>& AddEnergyController::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // The key `allAddEnergyAnimations` fills `paths_`: the controller reads template paths here, not
  // the animations themselves.
  static const auto fields = Json::Extend<AddEnergyController>(
      Engine::Ui::Widget::JsonFields(),
      TemplatePaths("allAddEnergyAnimations", &AddEnergyController::paths_));
  return fields;
}

const Json::Fields<SpendEnergyAnimation>& SpendEnergyAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<SpendEnergyAnimation>(
      Engine::Ui::Widget::JsonFields(), TemplateField("tweenDuration", &SpendEnergyAnimation::tweenDuration));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
