// The field lists of the Windows folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Windows/LootPanelBase.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::ScenicLogic::Windows {

// The list is built on the first call and held in a function-local static, so each caller gets the
// same object for the rest of the run, and C++ makes that first build safe between threads.
const Json::Fields<LootPanelBase>& LootPanelBase::JsonFields() {
  using Engine::Ui::TemplateField;
  // The base widget's fields go in first, then this class's own in the order written here. Each
  // key is plain text tied to a member pointer: renaming a member does not change the key, but
  // changing the key text changes what a template must write.
  static const auto fields = Json::Extend<LootPanelBase>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("showNestedRandomItems", &LootPanelBase::showNestedRandomItems),
      TemplateField("lootViewTemplate", &LootPanelBase::lootViewTemplate),
      TemplateField("separatorTemplate", &LootPanelBase::separatorTemplate),
      TemplateField("parentContent", &LootPanelBase::parentContent));
  return fields;
}

const Json::Fields<ItemInfoButton>& ItemInfoButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ItemInfoButton>(Engine::Ui::Widget::JsonFields(),
                                                          TemplateField("button", &ItemInfoButton::button_));
  return fields;
}

const Json::Fields<LootView>& LootView::JsonFields() {
  using Engine::Ui::TemplateField;
  // Here each key repeats its member's name. A new member needs its own entry, since nothing
  // derives the list from the class.
  static const auto fields = Json::Extend<LootView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("rect", &LootView::rect),
      TemplateField("bigIconGo", &LootView::bigIconGo), TemplateField("frameIconGo", &LootView::frameIconGo),
      TemplateField("bigIconIcon", &LootView::bigIconIcon),
      TemplateField("bigIconText", &LootView::bigIconText),
      TemplateField("frameIconBackground", &LootView::frameIconBackground),
      TemplateField("frameIconIcon", &LootView::frameIconIcon),
      TemplateField("frameIconFrame", &LootView::frameIconFrame),
      TemplateField("frameIconBadge", &LootView::frameIconBadge),
      TemplateField("frameIconText", &LootView::frameIconText));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Windows
