// The field lists of the UI folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"

namespace TW::RH::ScenicLogic::Common::UI {

// Built on the first call and kept until the program ends, so callers may hold on to the returned
// reference. The list extends the base widget's own fields.
const Json::Fields<ErrorController>& ErrorController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ErrorController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("errorTime", &ErrorController::errorTime),
      TemplateField("fadeTime", &ErrorController::fadeTime),
      TemplateField("moveDistance", &ErrorController::moveDistance));
  return fields;
}

// Select and ChildCount are public but have no key: they are running state, set by SelectChild and
// UpdateViews. The keys here are part of the template format, so renaming one means changing the
// templates that use it.
const Json::Fields<StablePositionScrollView>& StablePositionScrollView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<StablePositionScrollView>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("minSwipeSpeed", &StablePositionScrollView::minSwipeSpeed),
      TemplateField("defaultSpeed", &StablePositionScrollView::defaultSpeed),
      TemplateField("unscaledTime", &StablePositionScrollView::unscaledTime));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Common::UI
