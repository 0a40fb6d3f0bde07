// The field lists of the ScrollPanel folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"

namespace TW::RH::ScenicLogic::Meta::ScrollPanel {

// Binds template keys to the private path and setting members of the bar and its buttons. Each
// list extends that of its base class, so a badge button's template also takes the common cell
// keys and those of Widget. The key strings are the contract with the templates: a member can be
// renamed freely, a key only together with the templates that use it.
const Json::Fields<ScrollPanelButton>& ScrollPanelButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const auto fields = Json::Extend<ScrollPanelButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("rootTransform", &ScrollPanelButton::rootTransform_),
      TemplateField("icon", &ScrollPanelButton::icon_), TemplateField("label", &ScrollPanelButton::label_),
      TemplateField("shine", &ScrollPanelButton::shine_),
      TemplateField("buttonTransform", &ScrollPanelButton::buttonTransform_));
  return fields;
}

const Json::Fields<ShopButton>& ShopButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // Extends the button's list, not the widget's; otherwise the shop cell would lose its icon,
  // label, shine and button paths.
  static const auto fields = Json::Extend<ShopButton>(
      ScrollPanelButton::JsonFields(), TemplateField("panelNotification", &ShopButton::panelNotification_),
      TemplateField("textNotification", &ShopButton::textNotification_));
  return fields;
}

const Json::Fields<InventoryButton>& InventoryButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<InventoryButton>(
      ScrollPanelButton::JsonFields(),
      TemplateField("notificationObject", &InventoryButton::notificationObject_),
      TemplateField("notificationText", &InventoryButton::notificationText_));
  return fields;
}

const Json::Fields<TalentsButton>& TalentsButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // One key only, as this badge has no count to write.
  static const auto fields =
      Json::Extend<TalentsButton>(ScrollPanelButton::JsonFields(),
                                  TemplateField("notificationObject", &TalentsButton::notificationObject_));
  return fields;
}

const Json::Fields<ScrollPanelController>& ScrollPanelController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // The bar is not a cell, so it extends the plain widget list; "buttons" fills a whole vector of
  // paths, unlike the single values beside it.
  static const auto fields = Json::Extend<ScrollPanelController>(
      Engine::Ui::Widget::JsonFields(), TemplatePaths("buttons", &ScrollPanelController::buttonPaths_),
      TemplateField("timeToChangeButton", &ScrollPanelController::timeToChangeButton_),
      Engine::Ui::Quietly(
          Engine::Ui::TemplateKnownName("defaultScreenType", &ScrollPanelController::defaultScreenType_)));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::ScrollPanel
