// The field lists of the Common folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/UI/Common/ButtonUITemplate.h"
#include "ScenicLogic/UI/Common/ChangeState/ChangeStateButton.h"
#include "ScenicLogic/UI/Common/SelectElement.h"
#include "ScenicLogic/UI/Common/SwitchActiveGroup.h"

namespace TW::RH::ScenicLogic::UI::Common::ChangeState {

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid. As a member function it may take the address of the private checkerName_.
// MakeStateChecker compares that text exactly: "Music" gives a checker, "music" gives none.
const Json::Fields<ChangeStateButton>& ChangeStateButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields =
      Json::MakeFields<ChangeStateButton>(TemplateField("stateChecker", &ChangeStateButton::checkerName_));
  return fields;
}

const Json::Fields<SceneNodeStateCheckerListener>& SceneNodeStateCheckerListener::JsonFields() {
  using Engine::Ui::TemplateField;
  // Both fields hold paths that StateChanged looks up again at each change, not elements found
  // once.
  static const auto fields = Json::MakeFields<SceneNodeStateCheckerListener>(
      TemplateField("activeSceneNode", &SceneNodeStateCheckerListener::activeSceneNode_),
      TemplateField("inactiveSceneNode", &SceneNodeStateCheckerListener::inactiveSceneNode_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::Common::ChangeState

namespace TW::RH::ScenicLogic::UI::Common {

const Json::Fields<ButtonUITemplate>& ButtonUITemplate::JsonFields() {
  using Engine::Ui::TemplateField;
  // Extend starts from the base Widget's list, so the fields declared there belong to this type
  // too.
  static const auto fields = Json::Extend<ButtonUITemplate>(
      Engine::Ui::Widget::JsonFields(), TemplateField("button", &ButtonUITemplate::button_),
      TemplateField("buttonSoundOnClick", &ButtonUITemplate::buttonSoundOnClick_));
  return fields;
}

const Json::Fields<SelectElement>& SelectElement::JsonFields() {
  using Engine::Ui::TemplateField;
  // The default sprite has no key here, because TakeDefault reads it from the image.
  static const auto fields = Json::Extend<SelectElement>(Engine::Ui::Widget::JsonFields(),
                                                         TemplateField("hovered", &SelectElement::hovered_));
  return fields;
}

const Json::Fields<SwitchActiveGroup>& SwitchActiveGroup::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // TemplatePaths is used because each of these members is a list of paths, not a single value.
  static const auto fields = Json::Extend<SwitchActiveGroup>(
      Engine::Ui::Widget::JsonFields(), TemplatePaths("enabledObjects", &SwitchActiveGroup::enabledObjects_),
      TemplatePaths("disabledObjects", &SwitchActiveGroup::disabledObjects_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::Common
