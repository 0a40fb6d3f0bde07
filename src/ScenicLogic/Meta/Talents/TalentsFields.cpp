// The field lists of the Talents folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradePanel.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/Talents/TalentsView.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

// Some keys differ from their members: "level" fills levelText_ and "talent" fills type_. The
// class has no setter for its kind or its side, so they come from here, and Set and Initialize
// rely on the kind for the icon and background.
const Json::Fields<TalentSlotView>& TalentSlotView::JsonFields() {
  using Engine::Ui::TemplateField;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The list extends Widget's own fields, which keeps the keys common to widgets usable
  // here too.
  static const auto fields = Json::Extend<TalentSlotView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("background", &TalentSlotView::background_),
      TemplateField("icon", &TalentSlotView::icon_), TemplateField("level", &TalentSlotView::levelText_),
      TemplateField("name", &TalentSlotView::nameText_), TemplateField("talent", &TalentSlotView::type_),
      TemplateField("infoSide", &TalentSlotView::infoSide_));
  return fields;
}

// Only the marker's path is open to templates; the jump and blink counts and their durations are
// constants of the class.
const Json::Fields<TalentUpgradeAnimation>& TalentUpgradeAnimation::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TalentUpgradeAnimation>(
      Engine::Ui::Widget::JsonFields(), TemplateField("selection", &TalentUpgradeAnimation::selection_));
  return fields;
}

// The "price" key is the path of the Text, not an amount, which arrives through SetPrice. The two
// sprite ids may stay empty: UpdateViews then leaves the face as it is.
const Json::Fields<TalentUpgradeButton>& TalentUpgradeButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TalentUpgradeButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("background", &TalentUpgradeButton::background_),
      TemplateField("spriteActive", &TalentUpgradeButton::spriteActive_),
      TemplateField("spriteDisable", &TalentUpgradeButton::spriteDisable_),
      TemplateField("price", &TalentUpgradeButton::priceText_));
  return fields;
}

// The three keys hold paths, resolved when the panel needs them. The key "requiredLevelPanel"
// differs from the member's default path, "requiredLevel".
const Json::Fields<TalentsUpgradePanel>& TalentsUpgradePanel::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TalentsUpgradePanel>(
      Engine::Ui::Widget::JsonFields(), TemplateField("caption", &TalentsUpgradePanel::caption_),
      TemplateField("upgradeButton", &TalentsUpgradePanel::upgradeButton_),
      TemplateField("requiredLevelPanel", &TalentsUpgradePanel::requiredLevelPanel_));
  return fields;
}

// Here each key is its member's name without the underscore. The string is what binds a template:
// a member can be renamed freely, but a changed key no longer matches the templates that use the
// old one.
const Json::Fields<TalentsUpgradeView>& TalentsUpgradeView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TalentsUpgradeView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("title", &TalentsUpgradeView::title_),
      TemplateField("slotBackground", &TalentsUpgradeView::slotBackground_),
      TemplateField("slotIcon", &TalentsUpgradeView::slotIcon_),
      TemplateField("slotLevel", &TalentsUpgradeView::slotLevel_),
      TemplateField("description", &TalentsUpgradeView::description_),
      TemplateField("arrow", &TalentsUpgradeView::arrow_),
      TemplateField("oldValue", &TalentsUpgradeView::oldValue_),
      TemplateField("newValue", &TalentsUpgradeView::newValue_),
      TemplateField("backgroundCloseButton", &TalentsUpgradeView::backgroundCloseButton_),
      TemplateField("clickToContinue", &TalentsUpgradeView::clickToContinue_),
      TemplateField("glowPeriod", &TalentsUpgradeView::glowPeriod_),
      TemplateField("afterWindowAnimDelay", &TalentsUpgradeView::afterWindowAnimDelay_),
      TemplateField("minAlpha", &TalentsUpgradeView::minAlpha_),
      TemplateField("maxAlpha", &TalentsUpgradeView::maxAlpha_));
  return fields;
}

const Json::Fields<TalentsView>& TalentsView::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // "slots" goes through TemplatePaths, unlike the keys after it, and fills slotPaths_.
  static const auto fields = Json::Extend<TalentsView>(
      Engine::Ui::Widget::JsonFields(), TemplatePaths("slots", &TalentsView::slotPaths_),
      TemplateField("backgroundButton", &TalentsView::backgroundButton_),
      TemplateField("upgradePanel", &TalentsView::upgradePanel_),
      TemplateField("infoController", &TalentsView::infoController_),
      TemplateField("animation", &TalentsView::animation_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
