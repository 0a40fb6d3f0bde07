// The field lists of the Meta screens' widgets: the keys their templates use, in order.
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/SkinsLayoutButton.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/EquipmentInfoButtons.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutButtonsController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsSelectorController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemNotifications.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/NoAdsController.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardReplacementView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSlotView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLegendView.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect {

// Builds the list on the first call and hands the same object to each later caller. Being a member
// function, it may take the address of fields that are private to the class, which an outside
// function could do only as a friend.
const Json::Fields<SkinsLayoutButton>& SkinsLayoutButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // A function-local static is initialised once, on first use and thread-safely, and it calls
  // Widget::JsonFields() while doing so. The parent list is therefore ready in whatever order the
  // globals of the source files are set up, which a table at namespace scope could not promise.
  static const auto fields = Json::Extend<SkinsLayoutButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("notification", &SkinsLayoutButton::notification_));
  // The static outlives the call, so the reference stays valid until the program tears down its
  // statics; returning by value would copy the list each time.
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

// The quoted names are the contract with the templates, the member pointers are what the compiler
// checks. Renaming upgradeText_ only needs its pointer changed here, whereas renaming the key
// "upgradeText" also means changing each template that uses it.
const Json::Fields<EquipmentInfoButtons>& EquipmentInfoButtons::JsonFields() {
  using Engine::Ui::TemplateField;
  // Several keys look alike: upgradeButton, upgradeButtonAvailable and upgradeButtonNotAvailable,
  // or adsButton and fieldAdsButton. Two swapped pointers still compile when their fields share a
  // type, so compare key and member on each entry you touch.
  static const auto fields = Json::Extend<EquipmentInfoButtons>(
      Engine::Ui::Widget::JsonFields(), TemplateField("equipButton", &EquipmentInfoButtons::equipButton_),
      TemplateField("equipText", &EquipmentInfoButtons::equipText_),
      TemplateField("upgradeButton", &EquipmentInfoButtons::upgradeButton_),
      TemplateField("upgradeText", &EquipmentInfoButtons::upgradeText_),
      TemplateField("adsButton", &EquipmentInfoButtons::adsButton_),
      TemplateField("countAds", &EquipmentInfoButtons::countAds_),
      TemplateField("fieldAdsButton", &EquipmentInfoButtons::fieldAdsButton_),
      TemplateField("upgradeButtonAvailable", &EquipmentInfoButtons::upgradeButtonAvailable_),
      TemplateField("upgradeButtonNotAvailable", &EquipmentInfoButtons::upgradeButtonNotAvailable_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {

// Adds ten keys to the widget's own. The skin and the hero have separate entries, buySkinButton
// beside buyHeroButton and priceLabel beside heroPriceLabel, and nothing in the list lets one
// stand in for the other.
const Json::Fields<HeroesSkinsLayoutButtonsController>& HeroesSkinsLayoutButtonsController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroesSkinsLayoutButtonsController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("selectActiveKey", &HeroesSkinsLayoutButtonsController::selectActiveKey_),
      TemplateField("selectDisabledKey", &HeroesSkinsLayoutButtonsController::selectDisabledKey_),
      TemplateField("buyingErrorController", &HeroesSkinsLayoutButtonsController::buyingErrorController_),
      TemplateField("buySkinButton", &HeroesSkinsLayoutButtonsController::buySkinButton_),
      TemplateField("selectButton", &HeroesSkinsLayoutButtonsController::selectButton_),
      TemplateField("buyHeroButton", &HeroesSkinsLayoutButtonsController::buyHeroButton_),
      TemplateField("priceLabel", &HeroesSkinsLayoutButtonsController::priceLabel_),
      TemplateField("selectLabel", &HeroesSkinsLayoutButtonsController::selectLabel_),
      TemplateField("heroPriceLabel", &HeroesSkinsLayoutButtonsController::heroPriceLabel_),
      TemplateField("heroSimpleLabel", &HeroesSkinsLayoutButtonsController::heroSimpleLabel_));
  return fields;
}

// A list is typed by its class, so even two keys need their own function. Relying on the inherited
// Widget::JsonFields() would leave nameLabel and descriptionLabel out.
const Json::Fields<HeroSkinInfoController>& HeroSkinInfoController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroSkinInfoController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("nameLabel", &HeroSkinInfoController::nameLabel_),
      TemplateField("descriptionLabel", &HeroSkinInfoController::descriptionLabel_));
  return fields;
}

// Names the parts that the layout joins, not what is inside them. A new label for the info part,
// for example, belongs in the list of HeroSkinInfoController, because the keys of the parts are
// not merged into this one.
const Json::Fields<HeroesSkinsLayoutController>& HeroesSkinsLayoutController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroesSkinsLayoutController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("closeButton", &HeroesSkinsLayoutController::closeButton_),
      TemplateField("infoController", &HeroesSkinsLayoutController::infoController_),
      TemplateField("selectorController", &HeroesSkinsLayoutController::selectorController_),
      TemplateField("buttonsController", &HeroesSkinsLayoutController::buttonsController_));
  return fields;
}

// Starts from the list of SelectionCard instead of the plain widget's, so a skin card takes the
// general card's keys and then skinIcon. Extending Widget here would lose the keys that
// SelectionCard adds.
const Json::Fields<SkinSelectionView>& SkinSelectionView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields =
      Json::Extend<SkinSelectionView>(SkinSelectionView::SelectionCard::JsonFields(),
                                      TemplateField("skinIcon", &SkinSelectionView::skinIcon_));
  return fields;
}

// The parent list is reached through the name BaseSelectorController inside the class, which ties
// this list to whatever that name denotes there. Only heroesIcons is added at this level.
const Json::Fields<HeroesSkinsSelectorController>& HeroesSkinsSelectorController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HeroesSkinsSelectorController>(
      HeroesSkinsSelectorController::BaseSelectorController::JsonFields(),
      TemplateField("heroesIcons", &HeroesSkinsSelectorController::heroesIcons_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

// Also serves as the parent of the MaterialInfoView list, so a key added, renamed or removed here
// changes the templates of that view as well.
const Json::Fields<InfoView>& InfoView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<InfoView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("backCloseButton", &InfoView::backCloseButton_),
      TemplateField("closeButton", &InfoView::closeButton_), TemplateField("title", &InfoView::title_),
      TemplateField("description", &InfoView::description_),
      TemplateField("itemSlotBase", &InfoView::itemSlotBase_));
  return fields;
}

// Adds one key to the five of InfoView: a material view takes backCloseButton, closeButton, title,
// description, itemSlotBase and then quantityDescription, six in all beside the widget's own.
const Json::Fields<MaterialInfoView>& MaterialInfoView::JsonFields() {
  using Engine::Ui::TemplateField;
  // Calling InfoView::JsonFields() in the initialiser builds the parent list first if nobody has
  // asked for it yet. Such calls must run from child to parent only: a parent that asked for its
  // child's list would re-enter a static still being initialised, which is undefined behaviour.
  static const auto fields = Json::Extend<MaterialInfoView>(
      InfoView::JsonFields(), TemplateField("quantityDescription", &MaterialInfoView::quantityDescription_));
  return fields;
}

const Json::Fields<StatInfoSlot>& StatInfoSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<StatInfoSlot>(
      Engine::Ui::Widget::JsonFields(), TemplateField("canvasGroup", &StatInfoSlot::canvasGroup_),
      TemplateField("textHeader", &StatInfoSlot::textHeader_),
      TemplateField("textOldValue", &StatInfoSlot::textOldValue_),
      TemplateField("textNewValue", &StatInfoSlot::textNewValue_));
  return fields;
}

// The first two keys start with a capital, like the members they fill, which have no trailing
// underscore. JSON names are case-sensitive, so "currencyLocalizationName" would be another key
// and would not reach the field.
const Json::Fields<InventoryCurrencySlot>& InventoryCurrencySlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<InventoryCurrencySlot>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("CurrencyLocalizationName", &InventoryCurrencySlot::CurrencyLocalizationName),
      TemplateField("CurrencyLocalizationDescription",
                    &InventoryCurrencySlot::CurrencyLocalizationDescription),
      TemplateField("descriptionLabel", &InventoryCurrencySlot::descriptionLabel_));
  return fields;
}

// The key "notification" is also used by UpgradeNotification, SkinsLayoutButton and
// TaroCardsButton. They do not clash, since each list belongs to one type and points at that
// type's own notification_.
const Json::Fields<EquipNotification>& EquipNotification::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<EquipNotification>(
      Engine::Ui::Widget::JsonFields(), TemplateField("notification", &EquipNotification::notification_));
  return fields;
}

// Cannot simply reuse the list of EquipNotification, although the key is the same: a pointer to a
// member of one class does not fit an unrelated one. Sharing would take a common base that holds
// notification_.
const Json::Fields<UpgradeNotification>& UpgradeNotification::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<UpgradeNotification>(
      Engine::Ui::Widget::JsonFields(), TemplateField("notification", &UpgradeNotification::notification_));
  return fields;
}

// Root of the slot chain: ItemSlot extends this list, and ItemEquipmentSlot extends that of
// ItemSlot. A key added here reaches all three types, one added in ItemSlot reaches two.
const Json::Fields<ItemSlotBase>& ItemSlotBase::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ItemSlotBase>(
      Engine::Ui::Widget::JsonFields(), TemplateField("background", &ItemSlotBase::background_),
      TemplateField("frame", &ItemSlotBase::frame_), TemplateField("icon", &ItemSlotBase::icon_),
      TemplateField("badges", &ItemSlotBase::badges_));
  return fields;
}

// Takes background, frame, icon and badges from ItemSlotBase before its own two keys. The
// descriptionLabel here has nothing to do with the one of InventoryCurrencySlot, whose list
// extends the plain widget.
const Json::Fields<ItemSlot>& ItemSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ItemSlot>(
      ItemSlotBase::JsonFields(), TemplateField("descriptionLabel", &ItemSlot::descriptionLabel_),
      TemplateField("button", &ItemSlot::button_));
  return fields;
}

// End of the chain: four keys from ItemSlotBase, two from ItemSlot and two of its own make eight
// beside the widget's. Extending ItemSlotBase directly would drop descriptionLabel and button.
const Json::Fields<ItemEquipmentSlot>& ItemEquipmentSlot::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ItemEquipmentSlot>(
      ItemSlot::JsonFields(), TemplateField("notificationEquip", &ItemEquipmentSlot::notificationEquip_),
      TemplateField("notificationUpgrade", &ItemEquipmentSlot::notificationUpgrade_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen

namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen {

// The four texts are used in two ways. id is the product id given to the store lookup and the
// purchase, while the others are paths resolved below the section's element: with price set to
// "buy/price", SetupPrice writes into the text found there.
const Json::Fields<NoAdsController>& NoAdsController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<NoAdsController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("id", &NoAdsController::id_),
      TemplateField("btnBuy", &NoAdsController::btnBuy_), TemplateField("price", &NoAdsController::price_),
      TemplateField("containerLevelController", &NoAdsController::containerLevelController_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

// TaroCardSlotView has a cardContainer key too; the two are bound separately, so changing one
// leaves the other as it is.
const Json::Fields<TaroCardReplacementView>& TaroCardReplacementView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TaroCardReplacementView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("rootGo", &TaroCardReplacementView::rootGo_),
      TemplateField("cardContainer", &TaroCardReplacementView::cardContainer_));
  return fields;
}

// Equipping and unequipping have a button field each, so a template names both and not one button
// with two meanings.
const Json::Fields<TaroCardInfoPanel>& TaroCardInfoPanel::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TaroCardInfoPanel>(
      Engine::Ui::Widget::JsonFields(), TemplateField("equipButton", &TaroCardInfoPanel::equipButton_),
      TemplateField("unequipButton", &TaroCardInfoPanel::unequipButton_),
      TemplateField("infoButton", &TaroCardInfoPanel::infoButton_));
  return fields;
}

// Takes no equipButton, unequipButton or infoButton key of its own; those are in the list of
// TaroCardInfoPanel.
const Json::Fields<TaroCardSelectionButton>& TaroCardSelectionButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TaroCardSelectionButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("view", &TaroCardSelectionButton::view_),
      TemplateField("taroInfoPanel", &TaroCardSelectionButton::taroInfoPanel_),
      TemplateField("upgradeButton", &TaroCardSelectionButton::upgradeButton_),
      TemplateField("upgradeCostText", &TaroCardSelectionButton::upgradeCostText_));
  return fields;
}

// slotType is the one key in these lists whose name differs from its member, type_, so a search
// for slotType_ finds nothing. It is also the one entry bound through TemplateNumber.
const Json::Fields<TaroCardSlotView>& TaroCardSlotView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TaroCardSlotView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("battlePassGo", &TaroCardSlotView::battlePassGo_),
      TemplateField("subscriptionIconContainer", &TaroCardSlotView::subscriptionIconContainer_),
      TemplateField("subscriptionIconTemplate", &TaroCardSlotView::subscriptionIconTemplate_),
      TemplateField("availableGo", &TaroCardSlotView::availableGo_),
      TemplateField("levelGo", &TaroCardSlotView::levelGo_),
      TemplateField("levelText", &TaroCardSlotView::levelText_),
      TemplateField("replaceCardButton", &TaroCardSlotView::replaceCardButton_),
      TemplateField("cardContainer", &TaroCardSlotView::cardContainer_),
      TemplateField("unlockLevelsTable", &TaroCardSlotView::unlockLevelsTable_),
      TemplateField("equipmentPlace", &TaroCardSlotView::equipmentPlace_),
      Engine::Ui::TemplateNumber("slotType", &TaroCardSlotView::type_));
  return fields;
}

const Json::Fields<TaroCardsButton>& TaroCardsButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TaroCardsButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("notification", &TaroCardsButton::notification_),
      TemplateField("activeByLevelController", &TaroCardsButton::activeByLevelController_));
  return fields;
}

// Like HeroesSkinsLayoutController, it binds only the parts it joins; the legend's closeButton or
// btnNext, for instance, are keys of TaroCardsLegendView.
const Json::Fields<TaroCardsLayoutController>& TaroCardsLayoutController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TaroCardsLayoutController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("taroCardsButton", &TaroCardsLayoutController::taroCardsButton_),
      TemplateField("taroCardsView", &TaroCardsLayoutController::taroCardsView_),
      TemplateField("legendView", &TaroCardsLayoutController::legendView_),
      TemplateField("taroCardInfoWindow", &TaroCardsLayoutController::taroCardInfoWindow_));
  return fields;
}

// This list has no parent: it does not include the widget's keys, so cardView and openInfoButton
// are all it accepts.
const Json::Fields<TaroCardButtonViewsSettings>& TaroCardButtonViewsSettings::JsonFields() {
  // MakeFields starts a list from nothing where Extend continues one, and the entries are plain
  // Json::Field instead of the template helpers used for the widgets.
  static const auto fields = Json::MakeFields<TaroCardButtonViewsSettings>(
      Json::Field("cardView", &TaroCardButtonViewsSettings::cardView),
      Json::Field("openInfoButton", &TaroCardButtonViewsSettings::openInfoButton));
  return fields;
}

// The helper is chosen per entry, not per class: taroLegendCardsIds goes through TemplatePaths,
// while the keys before it, taroCardViews included, use TemplateField. Keep the matching helper
// when you edit an entry.
const Json::Fields<TaroCardsLegendView>& TaroCardsLegendView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TaroCardsLegendView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("root", &TaroCardsLegendView::root_),
      TemplateField("closeButton", &TaroCardsLegendView::closeButton_),
      TemplateField("stableScrollView", &TaroCardsLegendView::stableScrollView_),
      TemplateField("btnPrevious", &TaroCardsLegendView::btnPrevious_),
      TemplateField("btnNext", &TaroCardsLegendView::btnNext_),
      TemplateField("taroCardViews", &TaroCardsLegendView::taroCardViews_),
      Engine::Ui::TemplatePaths("taroLegendCardsIds", &TaroCardsLegendView::taroLegendCardsIds_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
