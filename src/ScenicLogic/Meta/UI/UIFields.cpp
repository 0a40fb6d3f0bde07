// The field lists of the Meta interface's widgets outside its screens and windows: the keys their templates
// use, in order.
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/UI/AddItemsController.h"
#include "ScenicLogic/Meta/UI/AnimationTimer.h"
#include "ScenicLogic/Meta/UI/Common/Selector/ISelectionView.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/Meta/UI/ScaleField.h"
#include "ScenicLogic/Meta/UI/TimerText.h"

namespace TW::RH::ScenicLogic::Meta::UI {

// Like the other lists here, this is a static member function, which lets it name the class's
// private fields. The key strings are what templates rely on: a C++ member can be renamed freely,
// but a changed key no longer matches existing content.
const Json::Fields<AddItemsAnimation>& AddItemsAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  // A function-local static is built once, on the first call, so the returned reference stays
  // valid for later callers. The base widget's fields are passed first, so the keys common to
  // widgets are kept; leaving them out would drop them for this type.
  static const auto fields = Json::Extend<AddItemsAnimation>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("startEnergyRangeByHeightValue", &AddItemsAnimation::startEnergyRangeByHeightValue),
      ScaleField("startEnergyLocalScale", &AddItemsAnimation::startEnergyLocalScale),
      TemplateField("appearTime", &AddItemsAnimation::appearTime));
  return fields;
}

const Json::Fields<AddItemsController>& AddItemsController::JsonFields() {
  using Engine::Ui::TemplateField;
  // "target" is a single field, while "allAnimations" goes through TemplatePaths because it holds
  // paths to other elements.
  static const auto fields = Json::Extend<AddItemsController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("target", &AddItemsController::targetPath_),
      Engine::Ui::TemplatePaths("allAnimations", &AddItemsController::paths_));
  return fields;
}

// A plain data record, not a widget, so its list is made from scratch and does not extend the
// widget fields. Its keys start with a capital, unlike the widget keys around it, and have to be
// written that way in the data.
const Json::Fields<AnimationData>& AnimationData::JsonFields() {
  static const auto fields =
      Json::MakeFields<AnimationData>(Json::Field("TimerDuration", &AnimationData::TimerDuration),
                                      Json::Field("TimerAnimationClip", &AnimationData::TimerAnimationClip));
  return fields;
}

// Three keys whose names differ from the members behind them; "animationData" fills data_.
const Json::Fields<AnimationTimer>& AnimationTimer::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<AnimationTimer>(
      Engine::Ui::Widget::JsonFields(), TemplateField("animation", &AnimationTimer::animation_),
      TemplateField("container", &AnimationTimer::container_),
      TemplateField("animationData", &AnimationTimer::data_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI

namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector {

// This type lives in the nested Selector namespace, so its definition needs the separate namespace
// block.
const Json::Fields<SelectionCard>& SelectionCard::JsonFields() {
  using Engine::Ui::TemplateField;
  // Both scales are read through ScaleField and the duration through TemplateField; a new scale
  // key should follow the first form.
  static const auto fields = Json::Extend<SelectionCard>(
      Engine::Ui::Widget::JsonFields(), TemplateField("newNotification", &SelectionCard::newNotification_),
      TemplateField("selection", &SelectionCard::selection_),
      ScaleField("selectedScale", &SelectionCard::selectedScale_),
      ScaleField("unselectedScale", &SelectionCard::unselectedScale_),
      TemplateField("scaleDuration", &SelectionCard::scaleDuration_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector

namespace TW::RH::ScenicLogic::Meta::UI {

// Covers just the offset widget; the popup's own keys are in the next list.
const Json::Fields<RewardWindowScrollPanelOffset>& RewardWindowScrollPanelOffset::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<RewardWindowScrollPanelOffset>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("stageRewardPanel", &RewardWindowScrollPanelOffset::stageRewardPanel_),
      TemplateField("topPaddingOffset", &RewardWindowScrollPanelOffset::topPaddingOffset_));
  return fields;
}

// The longest list here, mixing references to parts of the popup with timing and alpha values. A
// new member stays at its default until it is given a line here.
const Json::Fields<RewardPopup>& RewardPopup::JsonFields() {
  using Engine::Ui::TemplateField;
  // The last entry differs from the rest: "showHideSettings" is a plain Json::Field wrapped in
  // Quietly, not a TemplateField, and should keep that wrapper when the list is edited.
  static const auto fields = Json::Extend<RewardPopup>(
      Engine::Ui::Widget::JsonFields(), TemplateField("closeButton", &RewardPopup::closeButton_),
      TemplateField("contentTransform", &RewardPopup::contentTransform_),
      TemplateField("rewardPanel", &RewardPopup::rewardPanel_),
      TemplateField("titleLocalization", &RewardPopup::titleLocalization_),
      TemplateField("headerSizeFitter", &RewardPopup::headerSizeFitter_),
      TemplateField("clickToContinueText", &RewardPopup::clickToContinueText_),
      TemplateField("iconItems", &RewardPopup::iconItems_),
      TemplateField("rewardGrid", &RewardPopup::rewardGrid_),
      TemplateField("delayToShow", &RewardPopup::delayToShow_),
      TemplateField("glowPeriod", &RewardPopup::glowPeriod_),
      TemplateField("minAlpha", &RewardPopup::minAlpha_), TemplateField("maxAlpha", &RewardPopup::maxAlpha_),
      TemplateField("hideAtStart", &RewardPopup::hideAtStart_),
      Engine::Ui::Quietly(Json::Field("showHideSettings", &RewardPopup::showHideSettings_)));
  return fields;
}

// The single key is the line's format or its translation key. The member starts as "{0}", which
// shows the bare countdown, and AfterJsonRead copies the value into the translation used for
// drawing.
const Json::Fields<TimerText>& TimerText::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TimerText>(
      Engine::Ui::Widget::JsonFields(), TemplateField("commonFormat", &TimerText::commonFormat_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
