// The field lists of the ShopScreen folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ConnectionErrorWindow.h"
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestViews.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"
#include "ScenicLogic/Meta/ShopScreen/TimerToOpen.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

// Like the lists below, this one is a function-local static: it is built at the first call, after
// asking the base Widget for its fields, so it does not depend on the initialization order of
// other source files. The returned reference stays valid until the program ends.
const Json::Fields<ChestAnimationByFrame>& ChestAnimationByFrame::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // `frames` is bound through TemplatePaths, unlike the single fields of the other widgets,
  // because the member holds several entries.
  static const auto fields = Json::Extend<ChestAnimationByFrame>(
      Engine::Ui::Widget::JsonFields(), TemplatePaths("frames", &ChestAnimationByFrame::frames_));
  return fields;
}

const Json::Fields<ChestAnimation>& ChestAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  // Extend puts the base Widget fields ahead of these three, so keys common to all widgets need no
  // mention here.
  static const auto fields = Json::Extend<ChestAnimation>(
      Engine::Ui::Widget::JsonFields(), TemplateField("shine", &ChestAnimation::shine_),
      TemplateField("lock", &ChestAnimation::lock_), TemplateField("door", &ChestAnimation::door_));
  return fields;
}

const Json::Fields<CardAnimation>& CardAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  // The key is the string and the member follows it. Renaming a member is free, but changing a
  // string breaks the templates that use it.
  static const auto fields = Json::Extend<CardAnimation>(
      Engine::Ui::Widget::JsonFields(), TemplateField("durationMin", &CardAnimation::durationMin_),
      TemplateField("durationMax", &CardAnimation::durationMax_),
      TemplateField("offset", &CardAnimation::offset_));
  return fields;
}

const Json::Fields<ChestPackButtonOpenSettings>& ChestPackButtonOpenSettings::JsonFields() {
  using Engine::Ui::TemplateField;
  // The private member can be named here because JsonFields is itself a member of the class. A
  // free function could not list it.
  static const auto fields = Json::Extend<ChestPackButtonOpenSettings>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("dontUseNotification", &ChestPackButtonOpenSettings::dontUseNotification_));
  return fields;
}

const Json::Fields<ConnectionErrorWindow>& ConnectionErrorWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // The entrance and fade settings are separate keys, so a template can tune either without
  // touching code.
  static const auto fields = Json::Extend<ConnectionErrorWindow>(
      Engine::Ui::Widget::JsonFields(), TemplateField("messageText", &ConnectionErrorWindow::messageText_),
      TemplateField("duration", &ConnectionErrorWindow::duration_),
      TemplateField("startScale", &ConnectionErrorWindow::startScale_),
      TemplateField("fadeDelay", &ConnectionErrorWindow::fadeDelay_),
      TemplateField("fadeDuration", &ConnectionErrorWindow::fadeDuration_));
  return fields;
}

const Json::Fields<CrystalPackSlot>& CrystalPackSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  // These members are public and carry no trailing underscore, so key and member read the same.
  static const auto fields =
      Json::Extend<CrystalPackSlot>(Engine::Ui::Widget::JsonFields(),
                                    TemplateField("spriteAdsAvailable", &CrystalPackSlot::spriteAdsAvailable),
                                    TemplateField("spriteAdsBlock", &CrystalPackSlot::spriteAdsBlock));
  return fields;
}

const Json::Fields<PremiumChestAnimation>& PremiumChestAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  // Three binders meet here: TemplateField for the three states, TemplatePaths for the list
  // `chestIds` and TemplateNumber for `sound`. A changed member type may need a different binder.
  static const auto fields = Json::Extend<PremiumChestAnimation>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("animationStarted", &PremiumChestAnimation::animationStarted),
      TemplateField("opening", &PremiumChestAnimation::opening),
      TemplateField("opened", &PremiumChestAnimation::opened),
      Engine::Ui::TemplatePaths("chestIds", &PremiumChestAnimation::chestIds),
      Engine::Ui::TemplateNumber("sound", &PremiumChestAnimation::sound));
  return fields;
}

const Json::Fields<PremiumChestPackSlot>& PremiumChestPackSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  // The slot adds a single key of its own to the base Widget fields.
  static const auto fields = Json::Extend<PremiumChestPackSlot>(
      Engine::Ui::Widget::JsonFields(), TemplateField("multipleBuyId", &PremiumChestPackSlot::multipleBuyId));
  return fields;
}

const Json::Fields<AppearingElement>& AppearingElement::JsonFields() {
  using Engine::Ui::TemplateField;
  // The three values together set when an element is fully in: with `animDelay` 0.1 and the
  // default `animDuration` of 0.25, it starts at 0.1 seconds and ends at 0.35.
  static const auto fields = Json::Extend<AppearingElement>(
      Engine::Ui::Widget::JsonFields(), TemplateField("animDuration", &AppearingElement::animDuration),
      TemplateField("startScale", &AppearingElement::startScale),
      TemplateField("animDelay", &AppearingElement::animDelay));
  return fields;
}

const Json::Fields<TimerToOpen>& TimerToOpen::JsonFields() {
  using Engine::Ui::TemplateField;
  // The text and the two progress fields are bound independently, each under its own key.
  static const auto fields =
      Json::Extend<TimerToOpen>(Engine::Ui::Widget::JsonFields(), TemplateField("text", &TimerToOpen::text_),
                                TemplateField("imageProgress", &TimerToOpen::imageProgress_),
                                TemplateField("arrowProgress", &TimerToOpen::arrowProgress_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
