// The field lists of the Animation folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Common/Animation/ScriptableAnimation.h"

namespace TW::RH::ScenicLogic::Common::Animation {

const Json::Fields<PositionMoverAnimation>& PositionMoverAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // Extending the base widget's list keeps its keys usable in these templates. "items" holds
  // paths, which Init and the play methods resolve from the owner; the target positions are no
  // field, since Init measures them.
  static const auto fields = Json::Extend<PositionMoverAnimation>(
      Engine::Ui::Widget::JsonFields(), TemplateField("duration", &PositionMoverAnimation::duration),
      TemplatePaths("items", &PositionMoverAnimation::items_));
  return fields;
}

const Json::Fields<UIRotationMaskAnimation>& UIRotationMaskAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  // The four values shape one run: hold `startValue` for `delay`, then move to `finishValue` over
  // `duration`. The material is no field, because Init takes it from the owner's image.
  static const auto fields = Json::Extend<UIRotationMaskAnimation>(
      Engine::Ui::Widget::JsonFields(), TemplateField("startValue", &UIRotationMaskAnimation::startValue),
      TemplateField("finishValue", &UIRotationMaskAnimation::finishValue),
      TemplateField("delay", &UIRotationMaskAnimation::delay),
      TemplateField("duration", &UIRotationMaskAnimation::duration));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Common::Animation
