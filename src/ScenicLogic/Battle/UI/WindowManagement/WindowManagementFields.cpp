// The field lists of WindowManagement's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsProblemFeedbackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RequireLevelWindowFactory.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

// The list is built from pointers to private members, which is why it is made inside the class's
// own static method.
const Json::Fields<RateUsBattleWindow>& RateUsBattleWindow::JsonFields() {
  using namespace Json;
  using W = RateUsBattleWindow;
  // A function-local static is built on the first call and lives until the program ends, so the
  // returned reference stays valid and later calls cost nothing.
  static const auto fields = MakeFields<RateUsBattleWindow>(
      Field("laterButton", &W::laterButton_), Field("neverButton", &W::neverButton_),
      Field("openButton", &W::openButton_), Field("rateUsStars", &W::rateUsStars_),
      Field("problemFeedbackWindow", &W::problemFeedbackWindow_), Field("body", &W::body_),
      Field("animationSettings", &W::animationSettings_));
  return fields;
}

const Json::Fields<RequireLevelWindowFactory>& RequireLevelWindowFactory::JsonFields() {
  using namespace Json;
  // The strings are the JSON contract, separate from the member names: the underscore belongs to
  // the key "_container", and "template" has none.
  static const auto fields =
      MakeFields<RequireLevelWindowFactory>(Field("template", &RequireLevelWindowFactory::template_),
                                            Field("_container", &RequireLevelWindowFactory::container_));
  return fields;
}

const Json::Fields<RequireLevelWindow>& RequireLevelWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // Extend starts from the list of Widget, so the keys common to widgets are handled along with
  // the two added here. The key "levelText" fills levelTextPath_, so key and member differ in
  // name.
  static const auto fields = Json::Extend<RequireLevelWindow>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("localizationKey", &RequireLevelWindow::localizationKey_),
      TemplateField("levelText", &RequireLevelWindow::levelTextPath_));
  return fields;
}

const Json::Fields<RateUsProblemFeedbackWindow>& RateUsProblemFeedbackWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // Built on Widget's list as well. Renaming a member here changes no data, while renaming a
  // string breaks JSON already written with it.
  static const auto fields = Json::Extend<RateUsProblemFeedbackWindow>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("inputField", &RateUsProblemFeedbackWindow::inputField_),
      TemplateField("sendFeedbackButton", &RateUsProblemFeedbackWindow::sendFeedbackButton_),
      TemplateField("closeButton", &RateUsProblemFeedbackWindow::closeButton_),
      TemplateField("form", &RateUsProblemFeedbackWindow::form_),
      TemplateField("sentNotice", &RateUsProblemFeedbackWindow::sentNotice_),
      TemplateField("sentOkButton", &RateUsProblemFeedbackWindow::sentOkButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
