// The field lists of Meta's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/ButtonSqueezeAnimationOnClick.h"
#include "ScenicLogic/Meta/ChapterBannerViewController.h"
#include "ScenicLogic/Meta/Characters/MetaHeroController.h"
#include "ScenicLogic/Meta/CharactersSwitchController.h"
#include "ScenicLogic/Meta/DailyRewardsButton.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"
#include "ScenicLogic/Meta/Hub/MainMetaScreen.h"
#include "ScenicLogic/Meta/Inventory/InventoryCameraController.h"
#include "ScenicLogic/Meta/ProcessingLoaderController.h"
#include "ScenicLogic/Meta/ScreenRequestController.h"
#include "ScenicLogic/Meta/ShopScreen/ShopScreen.h"
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"
#include "ScenicLogic/Meta/UI/ScaleField.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/Data/TaroCardSlotsUnlockLevelsTable.h"
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsRegularWindow.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsStartWindow.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionWindow.h"
#include "ScenicLogic/Meta/UI/Windows/InventoryWindow/InventoryWindow.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageNamesConfig.h"
#include "ScenicLogic/Meta/UpperPanel/MetaCurrencyPanel.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"
#include "ScenicLogic/Meta/Windows/Offers/OffersCameraController.h"
#include "ScenicLogic/Utility/AuthoredAssetUtils/ScriptableObjectListFields.h"

namespace TW::RH::ScenicLogic::Meta::Characters {

// The pattern used throughout: the list is a local static, built on the first call and then
// shared, so the returned reference stays valid while the program runs. Initialisation of a local
// static is thread-safe in C++. The list holds pointers to members, not values, so one list serves
// all objects of the type.
const Json::Fields<MetaHeroController>& MetaHeroController::JsonFields() {
  using namespace Json;
  using C = MetaHeroController;
  // The quoted key is what the JSON holds, and the member behind it is private to the class.
  // Renaming skinId_ leaves stored data readable; changing "skinId" does not.
  static const auto fields = MakeFields<C>(Field("id", &C::id_), Field("skinId", &C::skinId_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Characters

namespace TW::RH::ScenicLogic::Meta {

// The settings are a nested type with a list of their own. Duration and alpha go through
// TemplateField, while scale uses UI::ScaleField, so it is read by different rules from its
// neighbours and should not be turned into a plain field.
const Json::Fields<ImmersionShowHideAnimation::Settings>& ImmersionShowHideAnimation::Settings::JsonFields() {
  using Engine::Ui::TemplateField;
  using S = ImmersionShowHideAnimation::Settings;
  static const auto fields =
      Json::MakeFields<S>(TemplateField("duration", &S::duration), UI::ScaleField("scale", &S::scale),
                          TemplateField("alpha", &S::alpha));
  return fields;
}

// The member has no trailing underscore, unlike most others here, so its name and key are the same
// word.
const Json::Fields<CharactersSwitchController>& CharactersSwitchController::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<CharactersSwitchController>(
      Field("charactersInfo", &CharactersSwitchController::charactersInfo));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta

namespace TW::RH::ScenicLogic::Meta::Hub {

// HubController is a component, so its list starts empty and holds just this key. HubWindowButton
// below has a "window" key too, but that one belongs to a widget and is declared differently.
const Json::Fields<HubController>& HubController::JsonFields() {
  using namespace Json;
  using H = HubController;
  static const auto fields = MakeFields<H>(Field("window", &H::window_));
  return fields;
}

// Starts from the keys common to widgets and adds two. Both are wrapped in Quietly, and "screen"
// uses TemplateKnownName where "window" uses TemplateField, so a key added here has to choose
// among these forms deliberately.
const Json::Fields<HubWindowButton>& HubWindowButton::JsonFields() {
  using Engine::Ui::Quietly;
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<HubWindowButton>(
      Engine::Ui::Widget::JsonFields(), Quietly(TemplateField("window", &HubWindowButton::window_)),
      Quietly(Engine::Ui::TemplateKnownName("screen", &HubWindowButton::screen_)));
  return fields;
}

// The type has nothing to read or write, but it offers an empty list so that code working through
// JsonFields can treat it like the other components. With no field to deduce from, the type is
// named explicitly.
const Json::Fields<MainMetaScreen>& MainMetaScreen::JsonFields() {
  static const auto fields = Json::MakeFields<MainMetaScreen>();
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Hub

namespace TW::RH::ScenicLogic::Meta::Inventory {

// Both entries are plain fields, written in the order camera, then background.
const Json::Fields<InventoryCameraController>& InventoryCameraController::JsonFields() {
  using namespace Json;
  using C = InventoryCameraController;
  static const auto fields =
      MakeFields<C>(Field("inventoryCamera", &C::inventoryCamera), Field("background", &C::background));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory

namespace TW::RH::ScenicLogic::Meta {

// One key carries the whole group of shop button settings; what is inside that group is described
// by the list of the member's own type.
const Json::Fields<ScreenRequestController>& ScreenRequestController::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ScreenRequestController>(
      Field("shopButtonSettings", &ScreenRequestController::shopButtonSettings_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

// Several of these keys differ by a word or two, such as "chestOpenView", "chestOpenManyView" and
// "premiumChestOpenManyView". A key paired with the wrong member of the same type would still
// compile, so check both halves of a pair when editing.
const Json::Fields<ShopScreen>& ShopScreen::JsonFields() {
  using namespace Json;
  using S = ShopScreen;
  static const auto fields = MakeFields<S>(
      Field("page", &S::page_), Field("layer", &S::layer_), Field("iconShopItems", &S::iconShopItems_),
      Field("iconItems", &S::iconItems_), Field("closeButton", &S::closeButton_),
      Field("confirmView", &S::confirmView_), Field("chestOpenView", &S::chestOpenView_),
      Field("chestOpenManyView", &S::chestOpenManyView_),
      Field("premiumChestOpenManyView", &S::premiumChestOpenManyView_),
      Field("premiumChestStage", &S::premiumChestStage_), Field("packScrollView", &S::packScrollView_),
      Field("specialPackScrollView", &S::specialPackScrollView_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen

namespace TW::RH::ScenicLogic::Meta::UI {

// One key has a leading underscore and the other has none. The spelling is part of the data
// format, so evening them out would leave existing JSON unmatched.
const Json::Fields<RewardPopupFactory>& RewardPopupFactory::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<RewardPopupFactory>(Field("template", &RewardPopupFactory::template_),
                                     Field("_container", &RewardPopupFactory::container_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI

namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils {

// The card places' unlock levels.
template const Json::Fields<ScriptableObjectListElement<CoreLogic::Equipment::EquipmentPlace, int32_t>>&
ScriptableObjectListElement<CoreLogic::Equipment::EquipmentPlace, int32_t>::JsonFields();
// These explicit instantiations produce the list code for this one pair of key and value types,
// from the template definitions in ScriptableObjectListFields.h. The element and the list are
// separate classes and need one each, and another pair of types would need two more. They stand in
// this namespace because an explicit instantiation must be placed in a namespace enclosing its
// template.
template const Json::Fields<ScriptableObjectList<CoreLogic::Equipment::EquipmentPlace, int32_t>>&
ScriptableObjectList<CoreLogic::Equipment::EquipmentPlace, int32_t>::JsonFields();

}  // namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data {

// Adds no keys of its own. Extend is still needed because the inherited list is typed for the base
// class, while this function must return one typed for the table. ScriptableObjectList without
// arguments is the base, named from inside the derived class.
const Json::Fields<TaroCardSlotsUnlockLevelsTable>& TaroCardSlotsUnlockLevelsTable::JsonFields() {
  static const auto fields = Json::Extend<TaroCardSlotsUnlockLevelsTable>(ScriptableObjectList::JsonFields());
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data

namespace TW::RH::ScenicLogic::Meta::UI::Windows::ChapterSelectWindow {

// Holds just the chapter's id, so anything else about the chapter has to be looked up by it.
const Json::Fields<ChapterTeleport>& ChapterTeleport::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ChapterTeleport>(Field("chapterId", &ChapterTeleport::chapterId));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::ChapterSelectWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

// Shares "days", "closeButton" and "iconItems" with DailyRewardsStartWindow below, and adds the
// two timers. The lists are independent, so a change to a shared key has to be made in both.
const Json::Fields<DailyRewardsRegularWindow>& DailyRewardsRegularWindow::JsonFields() {
  using namespace Json;
  using W = DailyRewardsRegularWindow;
  static const auto fields = MakeFields<W>(
      Field("days", &W::days_), Field("weeklyTimer", &W::weeklyTimer_), Field("dailyTimer", &W::dailyTimer_),
      Field("closeButton", &W::closeButton_), Field("iconItems", &W::iconItems_));
  return fields;
}

// Has "scrollRect" where the regular window has its timers. There is no common base list behind
// the two.
const Json::Fields<DailyRewardsStartWindow>& DailyRewardsStartWindow::JsonFields() {
  using namespace Json;
  using W = DailyRewardsStartWindow;
  static const auto fields =
      MakeFields<W>(Field("scrollRect", &W::scrollRect_), Field("days", &W::days_),
                    Field("closeButton", &W::closeButton_), Field("iconItems", &W::iconItems_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow {

// "declineButton" and "resources" also appear in InventoryWindow's list below, again as separate
// declarations.
const Json::Fields<FusionWindow>& FusionWindow::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<FusionWindow>(Field("declineButton", &FusionWindow::declineButton_),
                               Field("fusionController", &FusionWindow::fusionController_),
                               Field("resources", &FusionWindow::resources_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow

namespace TW::RH::ScenicLogic::Meta::UI::Windows::InventoryWindow {

// The three middle keys name the parts this window is put together from; the outer two match
// FusionWindow's.
const Json::Fields<InventoryWindow>& InventoryWindow::JsonFields() {
  using namespace Json;
  using W = InventoryWindow;
  static const auto fields = MakeFields<W>(
      Field("declineButton", &W::declineButton_),
      Field("inventoryLayoutsController", &W::inventoryLayoutsController_),
      Field("characteristicController", &W::characteristicController_),
      Field("characterSelectLayout", &W::characterSelectLayout_), Field("resources", &W::resources_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::InventoryWindow

namespace TW::RH::ScenicLogic::Meta::Windows::Offers {

// The keys come in pairs, a container and a template for each of three packs. A further pack would
// need both members and both keys here.
const Json::Fields<OffersCameraController>& OffersCameraController::JsonFields() {
  using namespace Json;
  using C = OffersCameraController;
  static const auto fields =
      MakeFields<C>(Field("starterPackContainer", &C::starterPackContainer),
                    Field("starterPackTemplate", &C::starterPackTemplate),
                    Field("vampiressPackContainer", &C::vampiressPackContainer),
                    Field("vampiressPackTemplate", &C::vampiressPackTemplate),
                    Field("vampiressQueenPackContainer", &C::vampiressQueenPackContainer),
                    Field("vampiressQueenPackTemplate", &C::vampiressQueenPackTemplate));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::Windows::Offers

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

// The language is stored by its enumerator's name rather than its number. Reordering
// DeviceLanguage therefore leaves the data valid, while renaming an enumerator changes what the
// JSON must say.
const Json::Fields<LanguageName>& LanguageName::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LanguageName>(
      Field("language", &LanguageName::language, EnumByName<Localization::DeviceLanguage>()),
      Field("localizationKey", &LanguageName::localizationKey));
  return fields;
}

// The key keeps its leading underscore, though the member is spelled with a trailing one.
const Json::Fields<LanguageNamesConfig>& LanguageNamesConfig::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<LanguageNamesConfig>(Field("_languageNames", &LanguageNamesConfig::languageNames_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

// The currency is written by enumerator name, as the language is above, so inserting a new
// CurrencyType does not shift the meaning of stored values.
const Json::Fields<MetaCurrencyPanel>& MetaCurrencyPanel::JsonFields() {
  using namespace Json;
  using P = MetaCurrencyPanel;
  static const auto fields =
      MakeFields<P>(Field("currencyType", &P::currencyType, EnumByName<CoreLogic::Currency::CurrencyType>()),
                    Field("currencyCounterText", &P::currencyCounterText));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel

namespace TW::RH::ScenicLogic::Meta {

// The widget keys come from the base list, and calling it inside the initialiser makes sure it is
// built before this one. Squeezing and releasing have separate durations, so the two halves of the
// animation can be tuned apart.
const Json::Fields<ButtonSqueezeAnimationOnClick>& ButtonSqueezeAnimationOnClick::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ButtonSqueezeAnimationOnClick>(
      Engine::Ui::Widget::JsonFields(), TemplateField("image", &ButtonSqueezeAnimationOnClick::image_),
      TemplateField("squeezedScale", &ButtonSqueezeAnimationOnClick::squeezedScale_),
      TemplateField("squeezeAnimationDuration", &ButtonSqueezeAnimationOnClick::squeezeAnimationDuration_),
      TemplateField("unSqueezeAnimationDuration",
                    &ButtonSqueezeAnimationOnClick::unSqueezeAnimationDuration_));
  return fields;
}

// The third link of a chain: Widget's keys, then the four of ButtonSqueezeAnimationOnClick, then
// "object". A key added to either base list therefore turns up here without an edit, and must not
// clash with "object".
const Json::Fields<ButtonSqueezeAnimationOnClickObject>& ButtonSqueezeAnimationOnClickObject::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ButtonSqueezeAnimationOnClickObject>(
      ButtonSqueezeAnimationOnClick::JsonFields(),
      TemplateField("object", &ButtonSqueezeAnimationOnClickObject::object_));
  return fields;
}

// Three separate text fields are named, so the title, the serial number and the completed stages
// can each be placed freely in the template.
const Json::Fields<ChapterBannerViewController>& ChapterBannerViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ChapterBannerViewController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("chapterTitleText", &ChapterBannerViewController::chapterTitleText_),
      TemplateField("chapterSerialNumberText", &ChapterBannerViewController::chapterSerialNumberText_),
      TemplateField("chapterCompletedStagesText", &ChapterBannerViewController::chapterCompletedStagesText_));
  return fields;
}

// "icon", "icon14" and "icon7" are three distinct keys with a member each; setting one leaves the
// others at their own values.
const Json::Fields<DailyRewardsButton>& DailyRewardsButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<DailyRewardsButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("notification", &DailyRewardsButton::notification_),
      TemplateField("icon", &DailyRewardsButton::icon_),
      TemplateField("icon14", &DailyRewardsButton::icon14_),
      TemplateField("icon7", &DailyRewardsButton::icon7_));
  return fields;
}

// Adds only the text field to the common widget keys. The fields use TemplateField, as in the
// other widget lists here, not the plain Json::Field of the components.
const Json::Fields<ProcessingLoaderController>& ProcessingLoaderController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<ProcessingLoaderController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("text", &ProcessingLoaderController::text_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta
