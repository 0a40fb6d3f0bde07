// The field lists of UI's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/UI/Common/Active/Implementation/ScaleAnimationActiveUI.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/Implementation/TabsWithButtonsController.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/TabsController.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/Implementation/LootBoxesNotificationsHandler.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationGroup.h"
#include "ScenicLogic/Battle/UI/Controllers/ItemCollecting/AnimateCollectedItem.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestRewardView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestsViewController.h"
#include "ScenicLogic/Battle/UI/Controllers/SubMenu/SortSubMenuButtons.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/Battle/UI/Joystick.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"
#include "ScenicLogic/Battle/UI/PauseButtonsUIController.h"
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowOpener/LootBoxWindowOpenerWithThrottle.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsControls.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/OfferPackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackRewardPanel.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SelectedSubscriptionPlanView.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionPlanButton.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"

namespace TW::RH::ScenicLogic::Battle::UI {

// The list is a function-local static: it is built once, on the first call, with the thread-safe
// initialisation the language guarantees, and later calls return the same object. Naming hud_ and
// the other members here works because JsonFields is itself a member of the class; a free function
// would need to be a friend if they are private.
const Json::Fields<BattleUIController>& BattleUIController::JsonFields() {
  using namespace Json;
  using B = BattleUIController;
  // Key and member name are independent: "joystick" fills joystickPath_. Renaming the member
  // changes nothing in the data, while renaming the key stops existing JSON from matching.
  static const auto fields = MakeFields<B>(Field("hud", &B::hud_), Field("joystick", &B::joystickPath_),
                                           Field("debugBattleInfoPrefab", &B::debugBattleInfoPrefab_));
  // The reference stays valid after the return because fields has static storage. Without static,
  // callers would be left with a dangling reference.
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI

namespace TW::RH::ScenicLogic::Battle::UI {

// One entry pairing a battle window type with a key. It has its own list, apart from the one of
// LevelsToUnlockIcons, so a key added to an entry belongs here.
const Json::Fields<LevelsToUnlockIconsItem>& LevelsToUnlockIconsItem::JsonFields() {
  using namespace Json;
  using I = LevelsToUnlockIconsItem;
  // The window type goes through EnumByName, so the JSON depends on the names of the enumerators:
  // reordering them is harmless to the data, renaming one is not.
  static const auto fields =
      MakeFields<I>(Field("battleWindowType", &I::battleWindowType,
                          EnumByName<Controllers::BattleWindowButtons::BattleWindowType>()),
                    Field("key", &I::key));
  return fields;
}

const Json::Fields<LevelsToUnlockIcons>& LevelsToUnlockIcons::JsonFields() {
  using namespace Json;
  // The record has a single key, so its JSON is an object that holds "items", not a bare list.
  static const auto fields = MakeFields<LevelsToUnlockIcons>(Field("items", &LevelsToUnlockIcons::items));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

// The alias S only shortens the member pointers. The members begin with a capital and the keys do
// not: "currencyType" fills CurrencyType and "sprite" fills Sprite.
const Json::Fields<SpriteByCurrency>& SpriteByCurrency::JsonFields() {
  using namespace Json;
  using S = SpriteByCurrency;
  // Unlike battleWindowType above, the currency goes through EnumByNumber. Renumbering
  // CurrencyType would therefore make existing entries mean another currency, with no mismatch in
  // the JSON to show it.
  static const auto fields = MakeFields<S>(
      Field("currencyType", &S::CurrencyType, EnumByNumber<CoreLogic::Currency::CurrencyType>()),
      Field("sprite", &S::Sprite));
  return fields;
}

const Json::Fields<MercenariesInfoController>& MercenariesInfoController::JsonFields() {
  using namespace Json;
  using M = MercenariesInfoController;
  // Both keys use the plain Field helper with no converter, so the form of each value follows from
  // the type of the member. Changing the type of labelTemplate or currencyImages changes the JSON
  // it expects.
  static const auto fields =
      MakeFields<M>(Field("labelTemplate", &M::labelTemplate), Field("currencyImages", &M::currencyImages));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

// A member takes part in JSON only if it is listed here. A new setting added to the window but not
// to this list keeps its initial value and is not written out.
const Json::Fields<BattlePassWindow>& BattlePassWindow::JsonFields() {
  using namespace Json;
  using W = BattlePassWindow;
  // Three keys leave out the "Path" of their members: "battlePassIcons" fills
  // battlePassIconsPath_, "inventoryIcons" fills inventoryIconsPath_ and "promoAssets" fills
  // promoAssetsPath_. Search for the key, not the member, when looking for the data.
  static const auto fields = MakeFields<W>(
      Field("separator", &W::separatorSettings_), Field("notice", &W::noticeSettings_),
      Field("titleLocalizationKey", &W::titleLocalizationKey_),
      Field("battlePassIcons", &W::battlePassIconsPath_), Field("inventoryIcons", &W::inventoryIconsPath_),
      Field("promoAssets", &W::promoAssetsPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// The settings for one slot color type. SlotColorSetting is nested in TalentsScreen, but inside
// its own member function the short name is enough, as the body shows.
const Json::Fields<TalentsScreen::SlotColorSetting>& TalentsScreen::SlotColorSetting::JsonFields() {
  using namespace Json;
  // The type is stored by name, as battleWindowType is, while the two backgrounds use the default
  // form of their member types. "backgroundSmall" and "background" are separate keys, and neither
  // is derived from the other here.
  static const auto fields =
      MakeFields<SlotColorSetting>(Field("type", &SlotColorSetting::type, EnumByName<SlotColorType>()),
                                   Field("backgroundSmall", &SlotColorSetting::backgroundSmall),
                                   Field("background", &SlotColorSetting::background));
  return fields;
}

const Json::Fields<TalentsScreen::SlotColorSettings>& TalentsScreen::SlotColorSettings::JsonFields() {
  using namespace Json;
  // A wrapper with one key. TalentsScreen has a "colorSettings" key of its own, so in the data
  // "settings" is a level of its own and not a key of the screen.
  static const auto fields = MakeFields<SlotColorSettings>(Field("settings", &SlotColorSettings::settings));
  return fields;
}

// Uses Json::Field and MakeFields, so the list holds just these five keys and takes none from
// Engine::Ui::Widget, unlike the lists below that extend it.
const Json::Fields<TalentsScreen>& TalentsScreen::JsonFields() {
  using namespace Json;
  // The trailing underscore of the members is not part of the keys: "spritesResource" fills
  // spritesResource_.
  static const auto fields = MakeFields<TalentsScreen>(
      Field("spritesResource", &TalentsScreen::spritesResource_),
      Field("talentsView", &TalentsScreen::talentsView_), Field("upgradeView", &TalentsScreen::upgradeView_),
      Field("colorSettings", &TalentsScreen::colorSettings_),
      Field("closeButton", &TalentsScreen::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation {

// Second link of a chain of tab lists: it continues the list of TabsController and is itself
// continued by TabsWithButtonsWithIndicatorController. A key added here therefore reaches the
// indicator variant too.
const Json::Fields<TabsWithButtonsController>& TabsWithButtonsController::JsonFields() {
  using Engine::Ui::TemplateField;
  // The qualifier on JsonFields matters. An unqualified call would name this very function and
  // enter the initialisation of fields again while it is still running, which is undefined
  // behaviour.
  static const auto fields =
      Json::Extend<TabsWithButtonsController>(TabsWithButtonsController::TabsController::JsonFields(),
                                              TemplateField("left", &TabsWithButtonsController::left_),
                                              TemplateField("right", &TabsWithButtonsController::right_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs {

// Defined after TabsWithButtonsController, which calls it, and that is fine: the static is built
// when the function is first called, not in the order of the definitions, so the base list is
// ready whenever a derived one needs it.
const Json::Fields<TabsController>& TabsController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // Starts from the Widget list, so the keys of a widget stay usable on a tabs controller. "tabs"
  // goes through TemplatePaths, the helper this document uses for members that hold several
  // entries, and "startFromTabNumber" through TemplateField.
  static const auto fields =
      Json::Extend<TabsController>(Engine::Ui::Widget::JsonFields(),
                                   TemplateField("startFromTabNumber", &TabsController::startFromTabNumber),
                                   TemplatePaths("tabs", &TabsController::tabs_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications {

// Built with MakeFields, so no Widget keys are part of this list. A group that needs one of them
// must have it added here.
const Json::Fields<NotificationGroup>& NotificationGroup::JsonFields() {
  using Engine::Ui::TemplateField;
  // "levelsToUnlockIcons" fills levelsToUnlockIconsPath_. SortSubMenuButtons uses the same key for
  // a member without "Path"; the two lists are independent, so a change to the key must be made in
  // both to keep them alike.
  static const auto fields = Json::MakeFields<NotificationGroup>(
      TemplateField("useSceneNodeNotification", &NotificationGroup::useSceneNodeNotification_),
      TemplateField("notificationObject", &NotificationGroup::notificationObject_),
      TemplateField("levelsToUnlockIcons", &NotificationGroup::levelsToUnlockIconsPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::ItemCollecting {

// Widget's list comes first and the four keys of the class are added to it. A new key should not
// repeat one of Widget's, or two members would answer to one name.
const Json::Fields<AnimateCollectedItem>& AnimateCollectedItem::JsonFields() {
  using Engine::Ui::TemplateField;
  // The template argument names the derived class because the member pointers belong to it, while
  // the first argument supplies the list of its base.
  static const auto fields = Json::Extend<AnimateCollectedItem>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("collectedItemView", &AnimateCollectedItem::collectedItemView_),
      TemplateField("moveTo", &AnimateCollectedItem::moveTo_),
      TemplateField("cardIcon", &AnimateCollectedItem::cardIcon_),
      TemplateField("cardName", &AnimateCollectedItem::cardName_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::ItemCollecting

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

// The one list here that mixes the two helpers: five keys go through TemplateField and
// "currencyIcons" through Json::Field. Keep the split when editing, since the helpers are not the
// same function and need not accept the same values.
const Json::Fields<LinearQuestRewardView>& LinearQuestRewardView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<LinearQuestRewardView>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("currencyReward", &LinearQuestRewardView::currencyReward_),
      TemplateField("currencyRewardAmount", &LinearQuestRewardView::currencyRewardAmount_),
      TemplateField("main", &LinearQuestRewardView::main_),
      TemplateField("notification", &LinearQuestRewardView::notification_),
      TemplateField("rewardIcon", &LinearQuestRewardView::rewardIcon_),
      Json::Field("currencyIcons", &LinearQuestRewardView::currencyIcons_));
  return fields;
}

// Eight keys on top of Widget's. Some differ by little, so check the pairing when editing: "icon"
// and "iconContainer", "descriptionText" and "description", "animatedSlider" and "slider" each
// fill a member of their own.
const Json::Fields<LinearQuestView>& LinearQuestView::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<LinearQuestView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("icon", &LinearQuestView::icon_),
      TemplateField("iconsResources", &LinearQuestView::iconsResources_),
      TemplateField("animatedSlider", &LinearQuestView::animatedSlider_),
      TemplateField("descriptionText", &LinearQuestView::descriptionText_),
      TemplateField("main", &LinearQuestView::main_),
      TemplateField("iconContainer", &LinearQuestView::iconContainer_),
      TemplateField("description", &LinearQuestView::description_),
      TemplateField("slider", &LinearQuestView::slider_));
  return fields;
}

// The controller's keys name the views but fill path members: "linearQuestView" goes to
// questViewPath_ and "linearQuestRewardView" to rewardViewPath_.
const Json::Fields<LinearQuestsViewController>& LinearQuestsViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  // The settings of the views themselves are not repeated here. They belong to the lists of
  // LinearQuestView and LinearQuestRewardView above.
  static const auto fields = Json::Extend<LinearQuestsViewController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("linearQuestView", &LinearQuestsViewController::questViewPath_),
      TemplateField("linearQuestRewardView", &LinearQuestsViewController::rewardViewPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::SubMenu {

// A single-key list still goes through MakeFields, so callers get the same Json::Fields type as
// for larger records and need no special case.
const Json::Fields<SortSubMenuButtons>& SortSubMenuButtons::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::MakeFields<SortSubMenuButtons>(
      TemplateField("levelsToUnlockIcons", &SortSubMenuButtons::levelsToUnlockIcons_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::SubMenu

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::Utils {

// Holds the unlock settings and the text settings in one flat list; the keys are not grouped into
// nested objects.
const Json::Fields<ActiveByLevelController>& ActiveByLevelController::JsonFields() {
  using Engine::Ui::TemplateField;
  // "localization" and "localizationKey" are different keys with different members, and
  // "textToLocalize" is a third. Dropping one from the list leaves its member at its initial
  // value.
  static const auto fields = Json::MakeFields<ActiveByLevelController>(
      TemplateField("cfgKey", &ActiveByLevelController::cfgKey_),
      TemplateField("delayToUnlock", &ActiveByLevelController::delayToUnlock_),
      TemplateField("disableOnActive", &ActiveByLevelController::disableOnActive_),
      TemplateField("localization", &ActiveByLevelController::localization_),
      TemplateField("textToLocalize", &ActiveByLevelController::textToLocalize_),
      TemplateField("localizationKey", &ActiveByLevelController::localizationKey_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::Utils

namespace TW::RH::ScenicLogic::Battle::UI {

// Extends Widget's list with six keys, handled by two different helpers.
const Json::Fields<Joystick>& Joystick::JsonFields() {
  using Engine::Ui::TemplateField;
  // "axisOptions" goes through TemplateKnownName, so its value is matched as a name and not taken
  // as a number. The two snap flags are separate, so X and Y can be set independently. "handle"
  // fills handlePath_.
  static const auto fields = Json::Extend<Joystick>(
      Engine::Ui::Widget::JsonFields(), TemplateField("handle", &Joystick::handlePath_),
      TemplateField("handleRange", &Joystick::handleRange_), TemplateField("deadZone", &Joystick::deadZone_),
      TemplateField("snapX", &Joystick::snapX_), TemplateField("snapY", &Joystick::snapY_),
      Engine::Ui::TemplateKnownName("axisOptions", &Joystick::axisOptions_));
  return fields;
}

// The exit button and the parts of the panel share one flat list. The "panel" prefix is what tells
// the keys apart: "exitButton" stands outside it, while the cancel, OK and close buttons carry it.
const Json::Fields<PauseButtonsUIController>& PauseButtonsUIController::JsonFields() {
  using Engine::Ui::TemplateField;
  // Cancel and close have a key each, so a template that uses one button for both has to give it
  // under both keys.
  static const auto fields = Json::Extend<PauseButtonsUIController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("exitButton", &PauseButtonsUIController::exitButton_),
      TemplateField("panel", &PauseButtonsUIController::panel_),
      TemplateField("panelCancelButton", &PauseButtonsUIController::panelCancelButton_),
      TemplateField("panelOkButton", &PauseButtonsUIController::panelOkButton_),
      TemplateField("panelCloseButton", &PauseButtonsUIController::panelCloseButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI

namespace TW::RH::ScenicLogic::Battle::UI::Triggers::LootBoxWindowOpener {

// Not an extension of Widget's list: just the three keys below.
const Json::Fields<LootBoxWindowOpenerWithThrottle>& LootBoxWindowOpenerWithThrottle::JsonFields() {
  using Engine::Ui::TemplateField;
  // "shopTypes" goes through TemplateNumber while its neighbours use TemplateField, so the shop
  // types are given as numbers. LootBoxWindowTrigger differs: it has a single "shopType" and uses
  // Json::Field.
  static const auto fields = Json::MakeFields<LootBoxWindowOpenerWithThrottle>(
      TemplateField("buttonToOpenWindow", &LootBoxWindowOpenerWithThrottle::buttonToOpenWindow_),
      TemplateField("hasScaledTime", &LootBoxWindowOpenerWithThrottle::hasScaledTime_),
      Engine::Ui::TemplateNumber("shopTypes", &LootBoxWindowOpenerWithThrottle::shopTypes_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers::LootBoxWindowOpener

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow {

// First of four small lists for the settings window. They are separate although they share key
// names such as "buttonText" and "popUpWindow", so a change in one does not reach the others.
const Json::Fields<LanguageSettingsButton>& LanguageSettingsButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // "languageNamesConfig" is the one key that the quality button's list lacks.
  static const auto fields = Json::MakeFields<LanguageSettingsButton>(
      TemplateField("buttonText", &LanguageSettingsButton::buttonText_),
      TemplateField("popUpWindow", &LanguageSettingsButton::popUpWindow_),
      TemplateField("languageNamesConfig", &LanguageSettingsButton::languageNamesConfig_));
  return fields;
}

// Repeats two keys of the language button rather than extending its list, because a member pointer
// here has to belong to QualitySettingsButton.
const Json::Fields<QualitySettingsButton>& QualitySettingsButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::MakeFields<QualitySettingsButton>(
      TemplateField("buttonText", &QualitySettingsButton::buttonText_),
      TemplateField("popUpWindow", &QualitySettingsButton::popUpWindow_));
  return fields;
}

const Json::Fields<PlayerIdUiController>& PlayerIdUiController::JsonFields() {
  using Engine::Ui::TemplateField;
  // "text" and "copyText" fill different members. The same key "text" in VersionUiController
  // belongs to another record and does not clash, since each list is used for its own type.
  static const auto fields =
      Json::MakeFields<PlayerIdUiController>(TemplateField("idButton", &PlayerIdUiController::idButton_),
                                             TemplateField("text", &PlayerIdUiController::text_),
                                             TemplateField("copyText", &PlayerIdUiController::copyText_));
  return fields;
}

const Json::Fields<VersionUiController>& VersionUiController::JsonFields() {
  using Engine::Ui::TemplateField;
  // The key "localizationKey" also occurs in ActiveByLevelController. Both fill a member of the
  // same name, but in unrelated classes.
  static const auto fields = Json::MakeFields<VersionUiController>(
      TemplateField("text", &VersionUiController::text_),
      TemplateField("localizationKey", &VersionUiController::localizationKey_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

// Widget's keys plus three. The offer type is part of the data, so one window class can serve
// different offers.
const Json::Fields<OfferPackWindow>& OfferPackWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // "offerType" goes through TemplateNumber, so renumbering the offer types would change which
  // offer an existing template means.
  static const auto fields = Json::Extend<OfferPackWindow>(
      Engine::Ui::Widget::JsonFields(), TemplateField("slots", &OfferPackWindow::slots_),
      TemplateField("background", &OfferPackWindow::background_),
      Engine::Ui::TemplateNumber("offerType", &OfferPackWindow::offerType_));
  return fields;
}

const Json::Fields<StarterPackCloseConfirm>& StarterPackCloseConfirm::JsonFields() {
  using Engine::Ui::TemplateField;
  // Yes and no have a key each. Swapping the two member pointers would still compile if their
  // types match, and would silently exchange the buttons.
  static const auto fields = Json::Extend<StarterPackCloseConfirm>(
      Engine::Ui::Widget::JsonFields(), TemplateField("yesButton", &StarterPackCloseConfirm::yesButton_),
      TemplateField("noButton", &StarterPackCloseConfirm::noButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

// Extends Widget's list with one TemplateField and one TemplatePaths key. The using declarations
// are local to the function, so the short helper names do not leak into the rest of the namespace.
const Json::Fields<SelectedSubscriptionPlanView>& SelectedSubscriptionPlanView::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // "subscriptionButtons" goes through TemplatePaths, as "tabs" does above. The settings of a
  // single button are not part of this list; they are in SubscriptionPlanButton's below.
  static const auto fields = Json::Extend<SelectedSubscriptionPlanView>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("initialSelectedButtonIndex", &SelectedSubscriptionPlanView::initialSelectedButtonIndex_),
      TemplatePaths("subscriptionButtons", &SelectedSubscriptionPlanView::subscriptionButtons_));
  return fields;
}

const Json::Fields<SubscriptionPlanButton>& SubscriptionPlanButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // The active and the disabled sprite are listed separately, and nothing here falls back from one
  // to the other.
  static const auto fields = Json::Extend<SubscriptionPlanButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("price", &SubscriptionPlanButton::price_),
      TemplateField("selectionGroup", &SubscriptionPlanButton::selectionGroup_),
      TemplateField("activeSprite", &SubscriptionPlanButton::activeSprite_),
      TemplateField("disabledSprite", &SubscriptionPlanButton::disabledSprite_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation {

// Last link of the tab chain. The first call builds whatever is still missing, down through
// TabsWithButtonsController and TabsController to Widget. On top of Widget's keys that gives five:
// "startFromTabNumber" and "tabs", then "left" and "right", then "tabsIndicator".
const Json::Fields<TabsWithButtonsWithIndicatorController>&
TabsWithButtonsWithIndicatorController::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // Extending TabsWithButtonsController and not TabsController is what keeps "left" and "right".
  // The class name before JsonFields is needed here as well, or the function would call itself.
  static const auto fields = Json::Extend<TabsWithButtonsWithIndicatorController>(
      TabsWithButtonsController::JsonFields(),
      TemplatePaths("tabsIndicator", &TabsWithButtonsWithIndicatorController::tabsIndicator_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs {

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation {

// The key says "notifications" but the member is paths_, so the data gives the paths of the
// notifications.
const Json::Fields<LootBoxesNotificationsHandler>& LootBoxesNotificationsHandler::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // TemplatePaths is used even though this is the sole key, because it is the helper for members
  // holding several entries; TemplateField is the one used for single settings.
  static const auto fields = Json::MakeFields<LootBoxesNotificationsHandler>(
      TemplatePaths("notifications", &LootBoxesNotificationsHandler::paths_));
  return fields;
}

}  // namespace
   // TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

// Continues the list of OfferRewardPanel rather than Widget's directly, so a key added to that
// panel becomes valid here without a change in this function.
const Json::Fields<StarterPackRewardPanel>& StarterPackRewardPanel::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // OfferRewardPanel is named through the class itself, which finds the base without spelling out
  // its namespace.
  static const auto fields = Json::Extend<StarterPackRewardPanel>(
      StarterPackRewardPanel::OfferRewardPanel::JsonFields(),
      TemplatePaths("cachedLootViews", &StarterPackRewardPanel::cachedLootViews));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription

namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation {

// A scale and a duration form one record with its own list, so both travel together in the data.
const Json::Fields<TweenScale>& TweenScale::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::MakeFields<TweenScale>(TemplateField("scale", &TweenScale::scale),
                                                          TemplateField("duration", &TweenScale::duration));
  return fields;
}

// Showing and hiding have a key each, so the two animations can be tuned apart. To have them
// match, the data must give the same values twice.
const Json::Fields<ScaleAnimationActiveUI>& ScaleAnimationActiveUI::JsonFields() {
  using Engine::Ui::TemplateField;
  // The two keys are added to Widget's, and neither is filled from the other here: changing
  // "showParameters" leaves "hideParameters" as it was.
  static const auto fields = Json::Extend<ScaleAnimationActiveUI>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("showParameters", &ScaleAnimationActiveUI::showParameters),
      TemplateField("hideParameters", &ScaleAnimationActiveUI::hideParameters));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation
