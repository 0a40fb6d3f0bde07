// The field lists of the Inventory folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/CharacterSelectLayoutController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroInfoController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroUpgradeLayoutController.h"
#include "ScenicLogic/Meta/Inventory/CharacteristicController.h"
#include "ScenicLogic/Meta/Inventory/DeconstructWindow.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "ScenicLogic/Meta/Inventory/HeroesButton.h"
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SelectionSlotLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

// The lists in this file are made in one way: a function-local static is built on the first call
// from a parent list plus the type's own keys, and later calls return that same object. The string
// is the key written in the template; the member pointer says where its value lands. A member can
// be renamed freely as long as the pointer follows, but a renamed key no longer matches the
// templates that use it.
const Json::Fields<HeroSelectionViewController>& HeroSelectionViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  // SelectionCard's list goes in first, so a hero card takes the card's keys and then its own
  // five. upgradeNotification and notification are two keys with two members. Where members share
  // a type, swapping two pointers still compiles, so check each key against its pointer after an
  // edit.
  static const auto fields = Json::Extend<HeroSelectionViewController>(
      HeroSelectionViewController::SelectionCard::JsonFields(),
      TemplateField("heroIcon", &HeroSelectionViewController::heroIcon_),
      TemplateField("frameIcon", &HeroSelectionViewController::frameIcon_),
      TemplateField("levelLabel", &HeroSelectionViewController::levelLabel_),
      TemplateField("upgradeNotification", &HeroSelectionViewController::upgradeNotification_),
      TemplateField("notification", &HeroSelectionViewController::notification_));
  // Handing out a reference works because the static lives until the program ends; a plain local
  // would leave the caller with a dangling one.
  return fields;
}

// Starts from BaseSelectorController's list, so what the selectors share is declared there and not
// repeated. A key added to that base reaches this type as well, and should therefore not be called
// heroesIcons or inventoryItemsIcons.
const Json::Fields<HeroesSelectorController>& HeroesSelectorController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroesSelectorController>(
      HeroesSelectorController::BaseSelectorController::JsonFields(),
      TemplateField("heroesIcons", &HeroesSelectorController::heroesIcons_),
      TemplateField("inventoryItemsIcons", &HeroesSelectorController::inventoryItemsIcons_));
  return fields;
}

// upgradeNotification is also a key of the hero card above. The two do not clash, since each list
// belongs to its own type and fills that type's own member.
const Json::Fields<HeroSelectionButtonsController>& HeroSelectionButtonsController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroSelectionButtonsController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("upgradeNotification", &HeroSelectionButtonsController::upgradeNotification_),
      TemplateField("selectButton", &HeroSelectionButtonsController::selectButton_),
      TemplateField("buyButton", &HeroSelectionButtonsController::buyButton_),
      TemplateField("buySimpleText", &HeroSelectionButtonsController::buySimpleText_),
      TemplateField("buyPriceText", &HeroSelectionButtonsController::buyPriceText_),
      TemplateField("buyPriceBlock", &HeroSelectionButtonsController::buyPriceBlock_),
      TemplateField("hardCurrencyIcon", &HeroSelectionButtonsController::hardCurrencyIcon_),
      TemplateField("softCurrencyIcon", &HeroSelectionButtonsController::softCurrencyIcon_));
  return fields;
}

// ErrorController's keys come in through the first argument, so only the label this type adds is
// written out. Passing Widget's list there instead would still compile, but would drop what
// ErrorController adds.
const Json::Fields<HeroBuyingErrorController>& HeroBuyingErrorController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroBuyingErrorController>(
      HeroBuyingErrorController::ErrorController::JsonFields(),
      TemplateField("errorLabel", &HeroBuyingErrorController::errorLabel_));
  return fields;
}

// Lists only what this layout itself holds. Settings inside its parts, such as the title label of
// the hero info or the price text of the buttons, stand in the lists of those types, so a new key
// for a part belongs there and not here.
const Json::Fields<CharacterSelectLayoutController>& CharacterSelectLayoutController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<CharacterSelectLayoutController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("abilitiesIconResources", &CharacterSelectLayoutController::abilitiesIconResources_),
      TemplateField("closeButton", &CharacterSelectLayoutController::closeButton_),
      TemplateField("upgradeButton", &CharacterSelectLayoutController::upgradeButton_),
      TemplateField("skinsButton", &CharacterSelectLayoutController::skinsButton_),
      TemplateField("characterUpgrade", &CharacterSelectLayoutController::characterUpgrade_),
      TemplateField("infoController", &CharacterSelectLayoutController::infoController_),
      TemplateField("heroesSelector", &CharacterSelectLayoutController::heroesSelector_),
      TemplateField("buttonsController", &CharacterSelectLayoutController::buttonsController_),
      TemplateField("buyingErrorController", &CharacterSelectLayoutController::buyingErrorController_),
      TemplateField("skinsLayoutController", &CharacterSelectLayoutController::skinsLayoutController_));
  return fields;
}

// The key is plain label although the member is levelLabel_, so searching the templates for the
// member's name will not find it.
const Json::Fields<HeroLevelViewController>& HeroLevelViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroLevelViewController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("label", &HeroLevelViewController::levelLabel_));
  return fields;
}

// Shares the key label with the level view above. This list adds no key for which stat is meant,
// so a template cannot choose the stat through it.
const Json::Fields<HeroMainStatViewController>& HeroMainStatViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroMainStatViewController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("label", &HeroMainStatViewController::label_));
  return fields;
}

const Json::Fields<AbilityViewController>& AbilityViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<AbilityViewController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("icon", &AbilityViewController::icon_),
      TemplateField("descriptionLabel", &AbilityViewController::descriptionLabel_));
  return fields;
}

const Json::Fields<HeroInfoController>& HeroInfoController::JsonFields() {
  using Engine::Ui::TemplateField;
  // The attack and health entries differ only in their key and pointer. If they were crossed, the
  // attack view would be taken from the health key and the other way round, so keep the two lines
  // in step.
  static const auto fields = Json::Extend<HeroInfoController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("titleLabel", &HeroInfoController::titleLabel_),
      TemplateField("descriptionLabel", &HeroInfoController::descriptionLabel_),
      TemplateField("levelViewController", &HeroInfoController::levelViewController_),
      TemplateField("attackStatViewController", &HeroInfoController::attackStatViewController_),
      TemplateField("healthStatViewController", &HeroInfoController::healthStatViewController_),
      TemplateField("abilityViewController", &HeroInfoController::abilityViewController_));
  return fields;
}

// The two currencies are not treated alike: both have a price label, but only the progress
// currency has a localization key beside it.
const Json::Fields<UpgradePriceController>& UpgradePriceController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<UpgradePriceController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("progressCurrencyLocalizationKey",
                    &UpgradePriceController::progressCurrencyLocalizationKey_),
      TemplateField("progressCurrencyPriceLabel", &UpgradePriceController::progressCurrencyPriceLabel_),
      TemplateField("softCurrencyPriceLabel", &UpgradePriceController::softCurrencyPriceLabel_));
  return fields;
}

// The key is written maxLvlContent, shortened, while EquipmentInfoView spells out
// panelScrollMaxLevel. Keep each spelling as it is, because keys are matched as text.
const Json::Fields<UpgradeButton>& UpgradeButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<UpgradeButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("priceContent", &UpgradeButton::priceContent_),
      TemplateField("maxLvlContent", &UpgradeButton::maxLvlContent_));
  return fields;
}

// recievedContent is spelled this way in the key and in the member. The key has to agree with the
// templates letter by letter, so changing the spelling here alone would leave the member without
// the template's value.
const Json::Fields<UpgradeCharacteristicsViewController>& UpgradeCharacteristicsViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<UpgradeCharacteristicsViewController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("levelLocalizationKey", &UpgradeCharacteristicsViewController::levelLocalizationKey_),
      TemplateField("allHeroesLabel", &UpgradeCharacteristicsViewController::allHeroesLabel_),
      TemplateField("contentLabel", &UpgradeCharacteristicsViewController::contentLabel_),
      TemplateField("level", &UpgradeCharacteristicsViewController::level_),
      TemplateField("blockedContent", &UpgradeCharacteristicsViewController::blockedContent_),
      TemplateField("recievedContent", &UpgradeCharacteristicsViewController::recievedContent_));
  return fields;
}

// Here key and member agree on levelLabel, while HeroLevelViewController fills a member of the
// same name from label. A template block copied from one type to the other needs its key changed.
const Json::Fields<UpgradeLayoutUpgradeMessage>& UpgradeLayoutUpgradeMessage::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<UpgradeLayoutUpgradeMessage>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("levelLabel", &UpgradeLayoutUpgradeMessage::levelLabel_));
  return fields;
}

// upgradeButton and closeButton are keys of CharacterSelectLayoutController as well. Searching for
// either name finds templates of both types, so look at the widget's type before changing a value.
const Json::Fields<HeroUpgradeLayoutController>& HeroUpgradeLayoutController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroUpgradeLayoutController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("upgradeButton", &HeroUpgradeLayoutController::upgradeButton_),
      TemplateField("upgradeMessage", &HeroUpgradeLayoutController::upgradeMessage_),
      TemplateField("priceController", &HeroUpgradeLayoutController::priceController_),
      TemplateField("characteristicsController", &HeroUpgradeLayoutController::characteristicsController_),
      TemplateField("heroInfoController", &HeroUpgradeLayoutController::heroInfoController_),
      TemplateField("closeButton", &HeroUpgradeLayoutController::closeButton_),
      TemplateField("heroProgressCurrencyContainer",
                    &HeroUpgradeLayoutController::heroProgressCurrencyContainer_));
  return fields;
}

const Json::Fields<HeroProgressCharacteristicsController>&
HeroProgressCharacteristicsController::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // TemplatePaths takes the place of TemplateField because this key holds a list.
  // FusionSuccessView shows the difference: its smallSlots_ is a vector of strings and goes
  // through TemplatePaths, while its header_ is one string and goes through TemplateField.
  static const auto fields = Json::Extend<HeroProgressCharacteristicsController>(
      Engine::Ui::Widget::JsonFields(),
      TemplatePaths("characteristicsViews", &HeroProgressCharacteristicsController::characteristicsViews_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect

namespace TW::RH::ScenicLogic::Meta::Inventory {

// The keys are longer than the members they fill: characteristicsTextAttack goes to attack_ and
// characteristicsTextHp to hp_.
const Json::Fields<CharacteristicController>& CharacteristicController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<CharacteristicController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("characteristicsTextAttack", &CharacteristicController::attack_),
      TemplateField("characteristicsTextHp", &CharacteristicController::hp_));
  return fields;
}

// itemSlotBase is a field of the window and not its parent: the list extends Widget's, so the keys
// of a slot are not accepted on the window itself. deconstructButton is also a key of
// EquipmentInfoView, and the two are set separately.
const Json::Fields<DeconstructWindow>& DeconstructWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<DeconstructWindow>(
      Engine::Ui::Widget::JsonFields(), TemplateField("closeButton", &DeconstructWindow::closeButton_),
      TemplateField("deconstructButton", &DeconstructWindow::deconstructButton_),
      TemplateField("itemSlotBase", &DeconstructWindow::itemSlotBase_),
      TemplateField("levelLabel", &DeconstructWindow::levelLabel_),
      TemplateField("scrollImage", &DeconstructWindow::scrollImage_),
      TemplateField("scrollCountLabel", &DeconstructWindow::scrollCountLabel_),
      TemplateField("softCurrencyCountLabel", &DeconstructWindow::softCurrencyCountLabel_));
  return fields;
}

const Json::Fields<EquipmentInfoView>& EquipmentInfoView::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // Three kinds of entry meet here. stats is a list and goes through TemplatePaths, the single
  // values go through TemplateField, and the lock settings go through Json::Field with Quietly and
  // Tolerant. Turning that last one into a TemplateField would lose the leniency its comment
  // describes.
  static const auto fields = Json::Extend<EquipmentInfoView>(
      EquipmentInfoView::InfoView::JsonFields(),
      TemplateField("rarityLabel", &EquipmentInfoView::rarityLabel_),
      TemplateField("levelLabel", &EquipmentInfoView::levelLabel_),
      TemplatePaths("stats", &EquipmentInfoView::stats_),
      TemplateField("colorNewValue", &EquipmentInfoView::colorNewValue_),
      TemplateField("equipmentInfoButtons", &EquipmentInfoView::equipmentInfoButtons_),
      TemplateField("panelScrollPrice", &EquipmentInfoView::panelScrollPrice_),
      TemplateField("panelScrollMaxLevel", &EquipmentInfoView::panelScrollMaxLevel_),
      TemplateField("scrollImage", &EquipmentInfoView::scrollImage_),
      TemplateField("scrollText", &EquipmentInfoView::scrollText_),
      TemplateField("scrollCountText", &EquipmentInfoView::scrollCountText_),
      TemplateField("colorAvailable", &EquipmentInfoView::colorAvailable_),
      TemplateField("colorNotAvailable", &EquipmentInfoView::colorNotAvailable_),
      TemplateField("deconstructWindow", &EquipmentInfoView::deconstructWindow_),
      TemplateField("deconstructButton", &EquipmentInfoView::deconstructButton_),
      // A lock setting that does not fit keeps its value.
      Engine::Ui::Quietly(Json::Field("inventoryItemsLevelLockSettings",
                                      &EquipmentInfoView::inventoryItemsLevelLockSettings_))
          .Tolerant());
  return fields;
}

// Built on ItemSlot's list, as FusionSlot and ItemFusionSlot are, so a key added to ItemSlot
// reaches these three. The two slots of the success view extend ItemSlotBase's list instead.
const Json::Fields<EquipmentSlot>& EquipmentSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<EquipmentSlot>(
      EquipmentSlot::ItemSlot::JsonFields(), TemplateField("movingPanel", &EquipmentSlot::movingPanel_),
      TemplateField("notificationUpgrade", &EquipmentSlot::notificationUpgrade_),
      TemplateField("selectLabel", &EquipmentSlot::selectLabel_),
      TemplateField("target", &EquipmentSlot::target_));
  return fields;
}

// slots is the one list among this type's own keys. The badge of the heroes button is not set
// here: HeroesButton has its own notification key for it.
const Json::Fields<EquipmentLayoutController>& EquipmentLayoutController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  static const auto fields = Json::Extend<EquipmentLayoutController>(
      Engine::Ui::Widget::JsonFields(), TemplatePaths("slots", &EquipmentLayoutController::slots_),
      TemplateField("infoView", &EquipmentLayoutController::infoView_),
      TemplateField("heroesButton", &EquipmentLayoutController::heroesButton_),
      TemplateField("cancelArea", &EquipmentLayoutController::cancelArea_));
  return fields;
}

// movingPanel is not part of ItemSlot's list; EquipmentSlot, FusionSlot and FusionSuccessSmallSlot
// each declare it for a member of their own. Moving it into a shared parent would mean taking it
// out of the derived lists in the same change.
const Json::Fields<FusionSlot>& FusionSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<FusionSlot>(
      FusionSlot::ItemSlot::JsonFields(), TemplateField("movingPanel", &FusionSlot::movingPanel_));
  return fields;
}

// headerText is a single value and slots a list, so the two need different helpers; using the
// wrong one does not fit the member's type.
const Json::Fields<FusionLayoutController>& FusionLayoutController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  static const auto fields = Json::Extend<FusionLayoutController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("headerText", &FusionLayoutController::headerText_),
      TemplatePaths("slots", &FusionLayoutController::slots_));
  return fields;
}

// The key is notification, as in HeroesButton. The fusionNotification key of ItemFusionSlot and
// InventoryLayoutsController is a different one and belongs to those types.
const Json::Fields<FusionNotification>& FusionNotification::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<FusionNotification>(
      Engine::Ui::Widget::JsonFields(), TemplateField("notification", &FusionNotification::notification_));
  return fields;
}

// Unlike FusionSlot, this slot adds no movingPanel key; what it adds to ItemSlot's list is select,
// block and fusionNotification.
const Json::Fields<ItemFusionSlot>& ItemFusionSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ItemFusionSlot>(
      ItemFusionSlot::ItemSlot::JsonFields(), TemplateField("select", &ItemFusionSlot::select_),
      TemplateField("block", &ItemFusionSlot::block_),
      TemplateField("fusionNotification", &ItemFusionSlot::fusionNotification_));
  return fields;
}

// slotTemplate and parentContent are keys of SlotContent too, yet neither list extends the other:
// both start from Widget's. A change to one of these two keys has to be made in both places.
const Json::Fields<FusionSlotContent>& FusionSlotContent::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<FusionSlotContent>(
      Engine::Ui::Widget::JsonFields(), TemplateField("columnCount", &FusionSlotContent::columnCount_),
      TemplateField("slotTemplate", &FusionSlotContent::slotTemplate_),
      TemplateField("parentContent", &FusionSlotContent::parentContent_),
      TemplateField("scrollView", &FusionSlotContent::scrollView_));
  return fields;
}

// Do not mix up a key with the value its member starts with: the key textLevel fills textLevel_,
// which begins as level, and textName fills textName_, which begins as name. The template writes
// the key, and its value takes the place of the initial one.
const Json::Fields<FusionSuccessSlot>& FusionSuccessSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields =
      Json::Extend<FusionSuccessSlot>(FusionSuccessSlot::ItemSlotBase::JsonFields(),
                                      TemplateField("textLevel", &FusionSuccessSlot::textLevel_),
                                      TemplateField("textName", &FusionSuccessSlot::textName_),
                                      TemplateField("textRarity", &FusionSuccessSlot::textRarity_));
  return fields;
}

// In this slot the key and the member's initial value are the same word, movingPanel. They are
// still separate things: changing the initial value in the header does not change the key.
const Json::Fields<FusionSuccessSmallSlot>& FusionSuccessSmallSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<FusionSuccessSmallSlot>(
      FusionSuccessSmallSlot::ItemSlotBase::JsonFields(),
      TemplateField("movingPanel", &FusionSuccessSmallSlot::movingPanel_));
  return fields;
}

const Json::Fields<FusionSuccessView>& FusionSuccessView::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // closeButton and close are separate keys though both members start as closeButton, and header
  // and headerRect both start as header. One element can thus serve in both roles, while a
  // template may still name two. succesSlot, spelled so in key and member, starts as item.
  // smallSlots_ and statSlots_ start empty, so their paths have to come from the template.
  static const auto fields = Json::Extend<FusionSuccessView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("closeButton", &FusionSuccessView::closeButton_),
      TemplateField("header", &FusionSuccessView::header_),
      TemplateField("shine", &FusionSuccessView::shine_), TemplateField("close", &FusionSuccessView::close_),
      TemplateField("laboratory", &FusionSuccessView::laboratory_),
      TemplateField("headerRect", &FusionSuccessView::headerRect_),
      TemplateField("succesSlot", &FusionSuccessView::succesSlot_),
      TemplatePaths("smallSlots", &FusionSuccessView::smallSlots_),
      TemplatePaths("statSlots", &FusionSuccessView::statSlots_));
  return fields;
}

// notification is the only setting this type adds. The managers, the click subscription and the
// signal are run-time state, so they have no key, and neither has the Button, which OnAttached
// takes from the owner element itself.
const Json::Fields<HeroesButton>& HeroesButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroesButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("notification", &HeroesButton::notification_));
  return fields;
}

const Json::Fields<InventoryLayoutsController>& InventoryLayoutsController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // lists is a single field in spite of its plural name and goes through TemplateField;
  // currencySlots is the one key here that takes several paths. equipment, equipmentInfo and
  // equipmentLayoutController are three different keys with similar names, so compare the whole
  // name when editing a template.
  static const auto fields = Json::Extend<InventoryLayoutsController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("lists", &InventoryLayoutsController::lists_),
      TemplateField("scrollView", &InventoryLayoutsController::scrollView_),
      TemplateField("materials", &InventoryLayoutsController::materials_),
      TemplateField("equipment", &InventoryLayoutsController::equipment_),
      TemplateField("quests", &InventoryLayoutsController::quests_),
      TemplatePaths("currencySlots", &InventoryLayoutsController::currencySlots_),
      TemplateField("materialInfo", &InventoryLayoutsController::materialInfo_),
      TemplateField("equipmentInfo", &InventoryLayoutsController::equipmentInfo_),
      TemplateField("equipmentLayoutController", &InventoryLayoutsController::equipmentLayoutController_),
      TemplateField("selectionSlotLayoutsController",
                    &InventoryLayoutsController::selectionSlotLayoutsController_),
      TemplateField("sortingButton", &InventoryLayoutsController::sortingButton_),
      TemplateField("sortingText", &InventoryLayoutsController::sortingText_),
      TemplateField("fusionButton", &InventoryLayoutsController::fusionButton_),
      TemplateField("fusionNotification", &InventoryLayoutsController::fusionNotification_),
      TemplateField("taroCardsLayoutController", &InventoryLayoutsController::taroCardsLayoutController_),
      TemplateField("sortingByRarity", &InventoryLayoutsController::sortingByRarity_));
  return fields;
}

// This type has a movingPanel key like the slots, but it extends Widget's list, so the keys of
// ItemSlot do not apply to it.
const Json::Fields<SelectionSlotLayoutsController>& SelectionSlotLayoutsController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<SelectionSlotLayoutsController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("movingPanel", &SelectionSlotLayoutsController::movingPanel_),
      TemplateField("background", &SelectionSlotLayoutsController::background_),
      TemplateField("icon", &SelectionSlotLayoutsController::icon_),
      TemplateField("descriptionLabel", &SelectionSlotLayoutsController::descriptionLabel_));
  return fields;
}

// Has the two keys it shares with FusionSlotContent and nothing for columns or a scroll view;
// columnCount and scrollView belong to that type alone.
const Json::Fields<SlotContent>& SlotContent::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<SlotContent>(
      Engine::Ui::Widget::JsonFields(), TemplateField("slotTemplate", &SlotContent::slotTemplate_),
      TemplateField("parentContent", &SlotContent::parentContent_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
