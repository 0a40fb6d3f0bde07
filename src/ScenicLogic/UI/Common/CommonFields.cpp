// The field lists of the Common folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/UI/Common/ChangeState/ChangeStateButton.h"
#include "ScenicLogic/UI/Common/SelectElement.h"

namespace TW::RH::ScenicLogic::UI::Common::ChangeState {

const Json::Fields<ChangeStateButton>& ChangeStateButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields =
      Json::MakeFields<ChangeStateButton>(TemplateField("stateChecker", &ChangeStateButton::checkerName_));
  return fields;
}

const Json::Fields<SceneNodeStateCheckerListener>& SceneNodeStateCheckerListener::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::MakeFields<SceneNodeStateCheckerListener>(
      TemplateField("activeSceneNode", &SceneNodeStateCheckerListener::activeSceneNode_),
      TemplateField("inactiveSceneNode", &SceneNodeStateCheckerListener::inactiveSceneNode_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::Common::ChangeState

namespace TW::RH::ScenicLogic::UI::Common {

const Json::Fields<SelectElement>& SelectElement::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<SelectElement>(Engine::Ui::Widget::JsonFields(),
                                                         TemplateField("hovered", &SelectElement::hovered_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::Common
