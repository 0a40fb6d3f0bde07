// The field lists of the ChapterSelectWindow folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"

namespace TW::RH::ScenicLogic::Meta::ChapterSelectWindow {

const Json::Fields<ChapterViewController>& ChapterViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  // Built on the first call and shared by later ones, so the returned reference stays valid. The
  // base widget's fields come first, then this class's own. Being a member function, it may take
  // pointers to private fields.
  static const auto fields = Json::Extend<ChapterViewController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("chapterLengthTextLocalizeKey", &ChapterViewController::chapterLengthTextLocalizeKey_),
      TemplateField("iconsResource", &ChapterViewController::iconsResource_));
  return fields;
}

const Json::Fields<ChapterViewsScrollRectController>& ChapterViewsScrollRectController::JsonFields() {
  using Engine::Ui::TemplateField;
  // The template stores a path, not an element; Start resolves it below the owner.
  static const auto fields = Json::Extend<ChapterViewsScrollRectController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("template", &ChapterViewsScrollRectController::templatePath_));
  return fields;
}

const Json::Fields<SelectButtonController>& SelectButtonController::JsonFields() {
  using Engine::Ui::TemplateField;
  // "row" is searched for from the element's parent, while "button" and "message" are searched for
  // from the element itself.
  static const auto fields = Json::Extend<SelectButtonController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("row", &SelectButtonController::rowPath_),
      TemplateField("button", &SelectButtonController::buttonPath_),
      TemplateField("message", &SelectButtonController::messagePath_),
      TemplateField("cantSelectTextLocalizeKey", &SelectButtonController::cantSelectTextLocalizeKey_));
  return fields;
}

const Json::Fields<TitleBannerController>& TitleBannerController::JsonFields() {
  using Engine::Ui::TemplateField;
  // As with the select button, "row" starts at the parent and "text" at the banner. AfterJsonRead
  // limits "animationDuration" to 0 to 10 seconds.
  static const auto fields = Json::Extend<TitleBannerController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("row", &TitleBannerController::rowPath_),
      TemplateField("text", &TitleBannerController::textPath_),
      TemplateField("animationDuration", &TitleBannerController::animationDuration_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::ChapterSelectWindow
