// The field lists of the Meta windows' widgets: the keys their templates use, in order.
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsDayViews.h"
#include "ScenicLogic/Meta/UI/Windows/EquipmentInfoWindow/EquipmentInfoWindowFactory.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionController.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

// Each entry ties a key to a pointer to the member it fills. The member can therefore be renamed
// freely, while a changed key string no longer matches the templates that use it. Being a member
// function, this one can name the class's members even where they are private.
const Json::Fields<DailyRewardsDay>& DailyRewardsDay::JsonFields() {
  using Engine::Ui::TemplateField;
  // The list is built on the first call and kept for the rest of the program. C++ runs this
  // initialisation once even if several threads arrive together, and nothing here depends on the
  // order in which source files set up their globals.
  static const auto fields = Json::Extend<DailyRewardsDay>(
      Engine::Ui::Widget::JsonFields(), TemplateField("dayNumberKey", &DailyRewardsDay::dayNumberKey_),
      TemplateField("rewardsPanel", &DailyRewardsDay::rewardsPanel_),
      TemplateField("getButton", &DailyRewardsDay::getButton_),
      TemplateField("takenObj", &DailyRewardsDay::takenObj_),
      TemplateField("dayNumberText", &DailyRewardsDay::dayNumberText_),
      TemplateField("availableSprite", &DailyRewardsDay::availableSprite_),
      TemplateField("notAvailableSprite", &DailyRewardsDay::notAvailableSprite_),
      TemplateField("background", &DailyRewardsDay::background_));
  // The reference is to the static list, so it stays valid after the call and repeated calls
  // return the same object.
  return fields;
}

const Json::Fields<DailyRewardsStartDay>& DailyRewardsStartDay::JsonFields() {
  using Engine::Ui::TemplateField;
  // Building this list first calls DailyRewardsDay::JsonFields, which in turn calls Widget's. A
  // start day therefore has Widget's keys, the eight of an ordinary day and these three, and a key
  // added to the ordinary day arrives here without an edit.
  static const auto fields = Json::Extend<DailyRewardsStartDay>(
      DailyRewardsDay::JsonFields(), TemplateField("takenText", &DailyRewardsStartDay::takenText_),
      TemplateField("takenLater", &DailyRewardsStartDay::takenLater_),
      TemplateField("timer", &DailyRewardsStartDay::timer_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows::EquipmentInfoWindow {

const Json::Fields<EquipmentInfoWindowFactory>& EquipmentInfoWindowFactory::JsonFields() {
  using Engine::Ui::TemplateField;
  // Widget's list goes in as the base. Without it the factory would keep only its own two keys and
  // lose those it shares with other widgets.
  static const auto fields = Json::Extend<EquipmentInfoWindowFactory>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("viewTemplate", &EquipmentInfoWindowFactory::viewTemplate_),
      TemplateField("container", &EquipmentInfoWindowFactory::container_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::EquipmentInfoWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow {

const Json::Fields<FusionController>& FusionController::JsonFields() {
  using Engine::Ui::TemplateField;
  // The entries hold pointers to members, not values, so no FusionController has to exist when the
  // list is built and one list serves every instance. A new key needs both a member in the class
  // and an entry here.
  static const auto fields = Json::Extend<FusionController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("closeButton", &FusionController::closeButton_),
      TemplateField("mergeButton", &FusionController::mergeButton_),
      TemplateField("layoutController", &FusionController::layoutController_),
      TemplateField("slotContent", &FusionController::slotContent_),
      TemplateField("successView", &FusionController::successView_),
      TemplateField("fuseLaboratory", &FusionController::fuseLaboratory_),
      TemplateField("window", &FusionController::window_),
      TemplateField("headerFake", &FusionController::headerFake_),
      TemplateField("description", &FusionController::description_),
      TemplateField("center", &FusionController::center_),
      TemplateField("bottom", &FusionController::bottom_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

const Json::Fields<LanguageSelectButton>& LanguageSelectButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // The two sprite keys differ only by "Un". If the members share a type, a crossed pair still
  // compiles and swaps the highlighted and plain looks.
  static const auto fields = Json::Extend<LanguageSelectButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("buttonImage", &LanguageSelectButton::buttonImage_),
      TemplateField("languageNameImage", &LanguageSelectButton::languageNameImage_),
      TemplateField("label", &LanguageSelectButton::label_),
      TemplateField("spriteIfHighlighted", &LanguageSelectButton::spriteIfHighlighted_),
      TemplateField("spriteIfUnHighlighted", &LanguageSelectButton::spriteIfUnHighlighted_));
  return fields;
}

// The keys come in three layers: Widget's, then PopUpWindow's backgroundCloseButton, then the
// window's own.
const Json::Fields<LanguageSelectWindow>& LanguageSelectWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // Inside this function LanguageSelectWindow means the class, not the namespace of the same name,
  // and PopUpWindow reached through it is the base class. The last entry, animationSettings, is
  // made with Json::Field inside Quietly instead of TemplateField, so keep that form when moving
  // or copying it.
  static const auto fields = Json::Extend<LanguageSelectWindow>(
      LanguageSelectWindow::PopUpWindow::JsonFields(),
      TemplateField("buttonTemplate", &LanguageSelectWindow::buttonTemplate_),
      TemplateField("buttonsContainer", &LanguageSelectWindow::buttonsContainer_),
      TemplateField("closeButton", &LanguageSelectWindow::closeButton_),
      TemplateField("languageNamesConfig", &LanguageSelectWindow::languageNamesConfig_),
      TemplateField("animationTarget", &LanguageSelectWindow::animationTarget_),
      Engine::Ui::Quietly(Json::Field("animationSettings", &LanguageSelectWindow::animationSettings_)));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow {

const Json::Fields<QualitySelectButton>& QualitySelectButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // Highlighting uses two pairs of keys, one for the sprite and one for the text colour. Each pair
  // must stay matched to its own members, or a button would mix the look of one state with the
  // colour of the other.
  static const auto fields = Json::Extend<QualitySelectButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("button", &QualitySelectButton::button_),
      TemplateField("buttonImage", &QualitySelectButton::buttonImage_),
      TemplateField("buttonText", &QualitySelectButton::buttonText_),
      TemplateField("spriteIfHighlighted", &QualitySelectButton::spriteIfHighlighted_),
      TemplateField("spriteIfUnHighlighted", &QualitySelectButton::spriteIfUnHighlighted_),
      TemplateField("textColorIfHighlighted", &QualitySelectButton::textColorIfHighlighted_),
      TemplateField("textColorIfUnHighlighted", &QualitySelectButton::textColorIfUnHighlighted_));
  return fields;
}

const Json::Fields<QualitySelectWindow>& QualitySelectWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // With the template shown in the class's header, "buttonTemplate": "Panel/buttonTemplate" puts
  // the path Panel/buttonTemplate into buttonTemplate_. The three members are strings, so they
  // hold element paths and not the elements themselves.
  static const auto fields = Json::Extend<QualitySelectWindow>(
      QualitySelectWindow::PopUpWindow::JsonFields(),
      TemplateField("buttonTemplate", &QualitySelectWindow::buttonTemplate_),
      TemplateField("buttonsContainer", &QualitySelectWindow::buttonsContainer_),
      TemplateField("closeButton", &QualitySelectWindow::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows {

const Json::Fields<PopUpWindow>& PopUpWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // The popup windows above call this function although it is defined after them. That works
  // because the list is made when first asked for, not in the order of the source. A key added
  // here reaches both the language and the quality window.
  static const auto fields =
      Json::Extend<PopUpWindow>(Engine::Ui::Widget::JsonFields(),
                                TemplateField("backgroundCloseButton", &PopUpWindow::backgroundCloseButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows
