// The field lists of the interface's widgets: the keys their templates use, in order.
#include "Engine/Ui/Widget.h"
#include "Engine/Ui/WidgetFields.h"

namespace TW::RH::Engine::Ui {

const Json::Fields<Widget>& Widget::JsonFields() {
  static const auto fields = Json::MakeFields<Widget>(TemplateField("enabled", &Widget::enabled_));
  return fields;
}

}  // namespace TW::RH::Engine::Ui
