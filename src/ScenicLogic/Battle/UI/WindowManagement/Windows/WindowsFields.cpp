// The field lists of Windows's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsViewController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AnimatedRewardItemsController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassPopups.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindowParts.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonDifficultyItem.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonEnterWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonRestartWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/EquipmentRouletteWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/RoulettePanel.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Festival/FestivalAchievementsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FinishBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FortuneTellerWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FreeHardCurrencyWindow/FreeCurrencyWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/GameModes/GameModesWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/MergeOfferWindow/MergePackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/EngineerWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryAltarWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopSpawnWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/PauseWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/RecurringEvents/RecurringEventsAchievementsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ReviveWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ShopWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/Meta/UI/ScaleField.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// Being a static member, this can take pointers to the window's private members. The key text and
// the member pointer are independent: renaming the member leaves the JSON unchanged, while editing
// the string changes which key the data must carry.
const Json::Fields<AchievementsWindow>& AchievementsWindow::JsonFields() {
  using namespace Json;
  using W = AchievementsWindow;
  // Built on the first call and shared by later ones; C++ initialises a local static once, even
  // when several threads arrive together. Building on demand also means that a list which extends
  // another never depends on the order in which source files are initialised.
  static const auto fields =
      MakeFields<W>(Field("achievementsViewController", &W::achievementsViewController_),
                    Field("closeButton", &W::closeButton_));
  // The reference stays good after the call because the list is static, so callers may hold on to
  // it.
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

// These members have no trailing underscore, so here the key and the member name are the same
// text. The title and the description take two keys apiece, titleStartKey with titleEndKey and
// firstDescriptionKey with secondDescriptionKey.
const Json::Fields<PromoData>& PromoData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<PromoData>(
      Field("id", &PromoData::id), Field("background", &PromoData::background),
      Field("titleStartKey", &PromoData::titleStartKey), Field("titleEndKey", &PromoData::titleEndKey),
      Field("firstDescriptionKey", &PromoData::firstDescriptionKey),
      Field("secondDescriptionKey", &PromoData::secondDescriptionKey), Field("itemId", &PromoData::itemId));
  return fields;
}

// A single key still makes this a record: the JSON is an object with allPromosData inside it, not
// the bare value.
const Json::Fields<BattlePassPromoAssetsContainer>& BattlePassPromoAssetsContainer::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<BattlePassPromoAssetsContainer>(
      Field("allPromosData", &BattlePassPromoAssetsContainer::allPromosData));
  return fields;
}

// Two controllers in this namespace have a nested Settings. Inside this body the short name means
// the one of RewardSeparatorController, because a member function looks names up in its own class
// first.
const Json::Fields<RewardSeparatorController::Settings>& RewardSeparatorController::Settings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<Settings>(Field("distance", &Settings::distance),
                                                  Field("markerDistance", &Settings::markerDistance),
                                                  Field("yOffset", &Settings::yOffset));
  return fields;
}

// The return type is written before the class scope is entered and so needs the full nested name,
// whereas the body can say just Element.
const Json::Fields<RewardNotificationController::Element>&
RewardNotificationController::Element::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<Element>(
      Field("minValue", &Element::minValue), Field("maxValue", &Element::maxValue),
      Field("hideButton", &Element::hideButton), Field("elementPosition", &Element::elementPosition));
  return fields;
}

// This Settings shares nothing with the one of RewardSeparatorController but its name. A key added
// to one list does not appear in the other.
const Json::Fields<RewardNotificationController::Settings>&
RewardNotificationController::Settings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<Settings>(Field("scrollOffset", &Settings::scrollOffset),
                                                  Field("tweenSpeed", &Settings::tweenSpeed),
                                                  Field("elements", &Settings::elements));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// The alias W only shortens the member pointers; it names the window itself. The keys are the
// member names without the trailing underscore, so questsController fills questsController_.
const Json::Fields<DailyQuestsWindow>& DailyQuestsWindow::JsonFields() {
  using namespace Json;
  using W = DailyQuestsWindow;
  static const auto fields = MakeFields<W>(
      Field("closeButton", &W::closeButton_), Field("timerLabel", &W::timerLabel_),
      Field("questsController", &W::questsController_), Field("expController", &W::expController_),
      Field("rewardsProgress", &W::rewardsProgress_), Field("addController", &W::addController_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

// The members are named without the trailing underscore that the window below uses for its own, so
// key and member read alike.
const Json::Fields<DungeonDifficultyItem>& DungeonDifficultyItem::JsonFields() {
  using namespace Json;
  using D = DungeonDifficultyItem;
  static const auto fields = MakeFields<D>(Field("item", &D::item), Field("startParticle", &D::startParticle),
                                           Field("flameParticle", &D::flameParticle));
  return fields;
}

// Six keys begin with an underscore, but timer and timerKey do not. The strings are given to Field
// as they stand, so data for this window says _closeButton where most windows here say
// closeButton.
const Json::Fields<DungeonEnterWindow>& DungeonEnterWindow::JsonFields() {
  using namespace Json;
  using W = DungeonEnterWindow;
  static const auto fields = MakeFields<W>(
      Field("_dungeonEnterButton", &W::dungeonEnterButton_), Field("_closeButton", &W::closeButton_),
      Field("_difficultyContainer", &W::difficultyContainer_),
      Field("_bossDifficultyContainer", &W::bossDifficultyContainer_),
      Field("_difficultyItems", &W::difficultyItems_), Field("_bossDifficultyItem", &W::bossDifficultyItem_),
      Field("timer", &W::timer_), Field("timerKey", &W::timerKey_));
  return fields;
}

// dungeonId is the one member here without a trailing underscore; the other four keys drop it from
// the member's name, as in entrance for entrance_.
const Json::Fields<DungeonPlace>& DungeonPlace::JsonFields() {
  using namespace Json;
  using P = DungeonPlace;
  static const auto fields = MakeFields<P>(
      Field("dungeonId", &P::dungeonId), Field("timer", &P::timer_), Field("entrance", &P::entrance_),
      Field("preloader", &P::preloader_), Field("exitDungeonSpawnPoint", &P::exitDungeonSpawnPoint_));
  return fields;
}

// All three keys carry the leading underscore, as the button keys of DungeonEnterWindow do. A
// template copied from a window with a plain closeButton key needs its keys renamed.
const Json::Fields<DungeonRestartWindow>& DungeonRestartWindow::JsonFields() {
  using namespace Json;
  using W = DungeonRestartWindow;
  static const auto fields =
      MakeFields<W>(Field("_acceptButton", &W::acceptButton_), Field("_rejectButton", &W::rejectButton_),
                    Field("_closeButton", &W::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette {

// The key resources also appears in the ShopWindow list further down, but the two lists are
// separate and a change to one has no effect on the other.
const Json::Fields<EquipmentRouletteWindow>& EquipmentRouletteWindow::JsonFields() {
  using namespace Json;
  using W = EquipmentRouletteWindow;
  static const auto fields = MakeFields<W>(
      Field("settings", &W::settings_), Field("slots", &W::slots_), Field("wheel", &W::wheel_),
      Field("reward", &W::reward_), Field("backButton", &W::backButton_), Field("resources", &W::resources_));
  return fields;
}

// The slot's record has its own list, apart from the window's, so a new property of a slot is
// added here and not among the window's keys.
const Json::Fields<RouletteSlotData>& RouletteSlotData::JsonFields() {
  using namespace Json;
  using S = RouletteSlotData;
  static const auto fields =
      MakeFields<S>(Field("isUpgrade", &S::isUpgrade), Field("equipmentType", &S::equipmentType));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// Inside the template the bare class name means the current instantiation, so W is a different
// type for each TData. The static list is likewise one per instantiation, with member pointers of
// that type.
template <class TData>
const Json::Fields<AchievementExchangerWindow<TData>>& AchievementExchangerWindow<TData>::JsonFields() {
  using namespace Json;
  using W = AchievementExchangerWindow;
  // These seven keys are the shared part. A window that extends this list gets them without
  // repeating them, so a key added here reaches the windows built on it.
  static const auto fields = MakeFields<W>(
      Field("closeButton", &W::closeButton_), Field("challengesButton", &W::challengesButton_),
      Field("rewardButton", &W::rewardButton_), Field("challengesMenu", &W::challengesMenu_),
      Field("rewardMenu", &W::rewardMenu_), Field("activeButtonSprite", &W::activeButtonSprite_),
      Field("inactiveButtonSprite", &W::inactiveButtonSprite_));
  return fields;
}

// The live-event windows made of it.
template const Json::Fields<AchievementExchangerWindow<Types::FestivalAchievementsWindowData>>&
AchievementExchangerWindow<Types::FestivalAchievementsWindowData>::JsonFields();
// The template's body stands in this source file, so other files can link only to the
// instantiations made here. Using the window with another data type takes one more such line, or
// the linker finds no definition.
template const Json::Fields<AchievementExchangerWindow<Types::RecurringEventsAchievementsWindowData>>&
AchievementExchangerWindow<Types::RecurringEventsAchievementsWindowData>::JsonFields();

// This function hides the base's function of the same name, hence the qualified Base::JsonFields()
// below. An unqualified call would re-enter this function while its static is still being built,
// which is undefined behaviour.
const Json::Fields<FestivalAchievementsWindow>& FestivalAchievementsWindow::JsonFields() {
  using namespace Json;
  using W = FestivalAchievementsWindow;
  // Extend starts from the base's list and adds five keys of this window. The base list has type
  // Fields of the base class, so it could not be returned directly as the list of W.
  static const auto fields = Extend<W>(
      Base::JsonFields(), Field("achievementsViewController", &W::achievementsViewController_),
      Field("rewardViewController", &W::rewardViewController_), Field("currencyView", &W::currencyView_),
      Field("iconTable", &W::iconTable_), Field("currencyIcon", &W::currencyIcon_));
  return fields;
}

// Two pairs are easy to mix up: view and accountView fill the view members, while viewSettings and
// accountViewSettings fill the matching settings members. Swapping two pointers of the same type
// would still compile and would only show in the loaded data.
const Json::Fields<FinishBattleWindow>& FinishBattleWindow::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<FinishBattleWindow>(
      Field("view", &FinishBattleWindow::view_), Field("accountView", &FinishBattleWindow::accountView_),
      Field("lootPanel", &FinishBattleWindow::lootPanel_),
      Field("iconItems", &FinishBattleWindow::iconItems_),
      Field("viewSettings", &FinishBattleWindow::viewSettings_),
      Field("accountViewSettings", &FinishBattleWindow::accountViewSettings_));
  return fields;
}

// The key animation fills animationSettings_, so the member's name cannot be worked out from the
// key alone. The other five keys follow the usual rule of dropping the trailing underscore.
const Json::Fields<FortuneTellerWindow>& FortuneTellerWindow::JsonFields() {
  using namespace Json;
  using W = FortuneTellerWindow;
  static const auto fields = MakeFields<W>(
      Field("settings", &W::settings_), Field("animation", &W::animationSettings_),
      Field("panelsContainer", &W::panelsContainer_), Field("defaultFortune", &W::defaultFortune_),
      Field("adsFortune", &W::adsFortune_), Field("wheelRadius", &W::wheelRadius_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::FreeHardCurrencyWindow {

// The icons are separate members with a key apiece, not one table, so supporting another icon
// takes a new member and a new line in this list. That differs from the live-event windows, which
// use a single iconTable key.
const Json::Fields<FreeCurrencyWindow>& FreeCurrencyWindow::JsonFields() {
  using namespace Json;
  using W = FreeCurrencyWindow;
  static const auto fields = MakeFields<W>(
      Field("closeButton", &W::closeButton_), Field("adsButton", &W::adsButton_),
      Field("adsText", &W::adsText_), Field("price", &W::price_), Field("rewardName", &W::rewardName_),
      Field("rewardIcon", &W::rewardIcon_), Field("crystalIcon", &W::crystalIcon_),
      Field("goldIcon", &W::goldIcon_), Field("amethystIcon", &W::amethystIcon_),
      Field("weaponScrollIcon", &W::weaponScrollIcon_), Field("ringScrollIcon", &W::ringScrollIcon_),
      Field("armorScrollIcon", &W::armorScrollIcon_), Field("petScrollIcon", &W::petScrollIcon_),
      Field("commonKeyIcon", &W::commonKeyIcon_), Field("rareKeyIcon", &W::rareKeyIcon_),
      Field("festivalCurrencyIcon", &W::festivalCurrencyIcon_), Field("fallbackIcon", &W::fallbackIcon_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::FreeHardCurrencyWindow

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::GameModes {

// With one key there is no alias for the class. The list is still a full record, so the JSON is an
// object with closeButton in it.
const Json::Fields<GameModesWindow>& GameModesWindow::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<GameModesWindow>(Field("closeButton", &GameModesWindow::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::GameModes

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::MergeOfferWindow {

// Two keys differ from the plain pattern: atlas fills atlasPath_, and _offer keeps a leading
// underscore while the other ten have none. Ten of the eleven keys return with the same spelling
// in StarterPackWindow, where the offer key is offers instead.
const Json::Fields<MergePackWindow>& MergePackWindow::JsonFields() {
  using namespace Json;
  using W = MergePackWindow;
  static const auto fields = MakeFields<W>(
      Field("atlas", &W::atlasPath_), Field("discountKey", &W::discountKey_),
      Field("priceHeightWithoutDiscount", &W::priceHeightWithoutDiscount_),
      Field("priceHeightWithDiscount", &W::priceHeightWithDiscount_), Field("price", &W::price_),
      Field("oldPrice", &W::oldPrice_), Field("discount", &W::discount_),
      Field("discountGo", &W::discountGo_), Field("buyButton", &W::buyButton_),
      Field("closeButton", &W::closeButton_), Field("_offer", &W::offer_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::MergeOfferWindow

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// The name differs from JsonFields on purpose of lookup: a derived window declares its own
// JsonFields, and can still reach this list by an unqualified BaseFields() call.
template <class TData>
const Json::Fields<OfferingCharacterWindow<TData>>& OfferingCharacterWindow<TData>::BaseFields() {
  using namespace Json;
  using W = OfferingCharacterWindow;
  // The one key shared by the windows built on this template; a setting meant for both belongs
  // here and not in the derived lists.
  static const auto fields = MakeFields<W>(Field("animation", &W::animationSettings_));
  return fields;
}

// The angel's and the demon's windows.
template const Json::Fields<OfferingCharacterWindow<Types::AngelWindowData>>&
OfferingCharacterWindow<Types::AngelWindowData>::BaseFields();
// As with the exchanger windows, the body is in this source file, so a third window on this
// template needs its own instantiation line.
template const Json::Fields<OfferingCharacterWindow<Types::DemonWindowData>>&
OfferingCharacterWindow<Types::DemonWindowData>::BaseFields();

// The angel's window adds no key of its own, yet cannot return BaseFields() itself: that is a list
// for the base class, and the return type asks for one for AngelWindow.
const Json::Fields<AngelWindow>& AngelWindow::JsonFields() {
  using namespace Json;
  // Result: one key, animation, held as a list of AngelWindow.
  static const auto fields = Extend<AngelWindow>(BaseFields());
  return fields;
}

// The demon's window takes the shared list and adds its own, which gives three keys: animation,
// dealText and declineButton.
const Json::Fields<DemonWindow>& DemonWindow::JsonFields() {
  using namespace Json;
  using W = DemonWindow;
  static const auto fields =
      Extend<W>(BaseFields(), Field("dealText", &W::dealText_), Field("declineButton", &W::declineButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

// Keys are matched as spelled here, so data has to write abliltySelection and abilityDescription
// just as they stand. Changing either string means changing the templates that use it as well.
const Json::Fields<EngineerWindow>& EngineerWindow::JsonFields() {
  using namespace Json;
  using W = EngineerWindow;
  static const auto fields = MakeFields<EngineerWindow>(
      Field("declineButton", &W::declineButton_), Field("adsButton", &W::adsButton_),
      Field("freeButton", &W::freeButton_), Field("abliltySelection", &W::abliltySelection_),
      Field("abilityDescription", &W::abilityDescription_), Field("adsDescription", &W::adsDescription_),
      Field("freeDescription", &W::freeDescription_));
  return fields;
}

// A record for one upgrade button, with eight keys and members without a trailing underscore. It
// has its own list, so a property of such a button is added here once and not among the keys of a
// window.
const Json::Fields<AltarUpgradeButtonFields>& AltarUpgradeButtonFields::JsonFields() {
  using namespace Json;
  using F = AltarUpgradeButtonFields;
  static const auto fields = MakeFields<F>(
      Field("button", &F::button), Field("costText", &F::costText), Field("currencyImage", &F::currencyImage),
      Field("lockLevelContainer", &F::lockLevelContainer), Field("lockLevelText", &F::lockLevelText),
      Field("nextRosterIncreasingText", &F::nextRosterIncreasingText),
      Field("useFillVisual", &F::useFillVisual), Field("fillImage", &F::fillImage));
  return fields;
}

// Four keys do not match their members: offlineUpgradeButton, onlineUpgradeButton and
// rosterUpgradeButton fill offlineFields_, onlineFields_ and rosterFields_, and currencyAmount
// fills currencyAmountFields_. This list is the link between the two names, so look here when
// following a key from a template into the code.
const Json::Fields<MercenaryAltarWindow>& MercenaryAltarWindow::JsonFields() {
  using namespace Json;
  using W = MercenaryAltarWindow;
  static const auto fields = MakeFields<MercenaryAltarWindow>(
      Field("currencyIcons", &W::currencyIcons_), Field("offlineUpgradeButton", &W::offlineFields_),
      Field("onlineUpgradeButton", &W::onlineFields_), Field("rosterUpgradeButton", &W::rosterFields_),
      Field("collectButton", &W::collectButton_), Field("rvCollectButton", &W::rvCollectButton_),
      Field("collectedText", &W::collectedText_), Field("availableAltarPlaces", &W::availableAltarPlaces_),
      Field("closeButton", &W::closeButton_), Field("currencyAmount", &W::currencyAmountFields_));
  return fields;
}

// The banner has its own button key, showRvButton, where the altar window uses rvCollectButton.
// Its text key is likewise collectedAmountText and not collectedText, so the two templates are not
// interchangeable.
const Json::Fields<MercenaryAltarBannerWindow>& MercenaryAltarBannerWindow::JsonFields() {
  using namespace Json;
  using W = MercenaryAltarBannerWindow;
  static const auto fields = MakeFields<MercenaryAltarBannerWindow>(
      Field("collectedAmountText", &W::collectedAmountText_), Field("showRvButton", &W::showRvButton_),
      Field("closeButton", &W::closeButton_));
  return fields;
}

// currencyAmount fills currencyAmountFields_, the same mapping as in MercenaryAltarWindow. The
// keys perMinuteKey and levelToOpenKey end in Key themselves; that word is part of the JSON name.
const Json::Fields<MercenaryWindow>& MercenaryWindow::JsonFields() {
  using namespace Json;
  using W = MercenaryWindow;
  static const auto fields = MakeFields<MercenaryWindow>(
      Field("perMinuteKey", &W::perMinuteKey_), Field("levelToOpenKey", &W::levelToOpenKey_),
      Field("declineButton", &W::declineButton_), Field("collectPowerText", &W::collectPowerText_),
      Field("bloodEssenceForAdsButton", &W::bloodEssenceForAdsButton_),
      Field("bloodEssenceRewardCountText", &W::bloodEssenceRewardCountText_), Field("cards", &W::cards_),
      Field("currencyIcons", &W::currencyIcons_), Field("currencyAmount", &W::currencyAmountFields_));
  return fields;
}

// Close to the list of ShopWindow just below: levelToOpenKey, declineButton and currencyIcons are
// in both, but this one has title where that one has cards.
const Json::Fields<ShopSpawnWindow>& ShopSpawnWindow::JsonFields() {
  using namespace Json;
  using W = ShopSpawnWindow;
  static const auto fields = MakeFields<ShopSpawnWindow>(
      Field("levelToOpenKey", &W::levelToOpenKey_), Field("declineButton", &W::declineButton_),
      Field("title", &W::title_), Field("currencyIcons", &W::currencyIcons_));
  return fields;
}

// This is the ShopWindow of the Offers namespace. Another class of the same name lives in the
// enclosing Windows namespace and has a quite different list further down; within this block the
// inner name hides the outer one, so moving the function out would bind it to the other class.
const Json::Fields<ShopWindow>& ShopWindow::JsonFields() {
  using namespace Json;
  using W = ShopWindow;
  static const auto fields = MakeFields<ShopWindow>(
      Field("levelToOpenKey", &W::levelToOpenKey_), Field("declineButton", &W::declineButton_),
      Field("cards", &W::cards_), Field("currencyIcons", &W::currencyIcons_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// fade fills windowFadeAnimation_, and ReviveWindow uses the same pair. The remaining keys are the
// member names without the underscore.
const Json::Fields<PauseWindow>& PauseWindow::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<PauseWindow>(Field("continueButton", &PauseWindow::continueButton_),
                                                     Field("abilitiesPanel", &PauseWindow::abilitiesPanel_),
                                                     Field("body", &PauseWindow::body_),
                                                     Field("fade", &PauseWindow::windowFadeAnimation_),
                                                     Field("iconsResource", &PauseWindow::iconsResource_));
  return fields;
}

// Built like the festival window's list: the base's keys come in through the qualified call, then
// eleven more are added. Six of those match the festival window's additions by name with timer
// besides, and the rest set sprites.
const Json::Fields<RecurringEventsAchievementsWindow>& RecurringEventsAchievementsWindow::JsonFields() {
  using namespace Json;
  using W = RecurringEventsAchievementsWindow;
  // The slot prefix keeps slotInactiveButtonSprite and slotActiveButtonSprite apart from
  // inactiveButtonSprite and activeButtonSprite in the exchanger's list. The members order the
  // words differently, as in inactiveSlotButtonSprite_, and slotDisabledButtonSprite fills
  // disabledButtonSprite_.
  static const auto fields = Extend<W>(
      Base::JsonFields(), Field("achievementsViewController", &W::achievementsViewController_),
      Field("rewardViewController", &W::rewardViewController_), Field("timer", &W::timer_),
      Field("currencyView", &W::currencyView_), Field("iconTable", &W::iconTable_),
      Field("currencyIcon", &W::currencyIcon_), Field("slotDisabledButtonSprite", &W::disabledButtonSprite_),
      Field("slotInactiveButtonSprite", &W::inactiveSlotButtonSprite_),
      Field("slotActiveButtonSprite", &W::activeSlotButtonSprite_),
      Field("defaultRaritySprite", &W::defaultRaritySprite_),
      Field("defaultFrameSprite", &W::defaultFrameSprite_));
  return fields;
}

// The button keys spell the word out, hardButton and adsButton, while their labels shorten it,
// hardBtnText and adsBtnText. The free button has no such label key; the text key beside it is
// freeNotificationText.
const Json::Fields<ReviveWindow>& ReviveWindow::JsonFields() {
  using namespace Json;
  using W = ReviveWindow;
  static const auto fields = MakeFields<ReviveWindow>(
      Field("closeButton", &W::closeButton_), Field("hardButton", &W::hardButton_),
      Field("adsButton", &W::adsButton_), Field("freeButton", &W::freeButton_),
      Field("hardBtnText", &W::hardBtnText_), Field("adsBtnText", &W::adsBtnText_),
      Field("freeNotificationText", &W::freeNotificationText_), Field("timerText", &W::timerText_),
      Field("body", &W::body_), Field("specialPack", &W::specialPack_),
      Field("fade", &W::windowFadeAnimation_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow {

// The namespace and the class are both called SettingsWindow. Inside this member function the name
// means the class, which is why SettingsWindow::closeButton_ resolves without further
// qualification.
const Json::Fields<SettingsWindow>& SettingsWindow::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<SettingsWindow>(Field("closeButton", &SettingsWindow::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// The ShopWindow of the Windows namespace, not the one of Offers. The two share only the key
// declineButton, so a template for one leaves most members of the other without a key.
const Json::Fields<ShopWindow>& ShopWindow::JsonFields() {
  using namespace Json;
  using W = ShopWindow;
  // Eight keys drop the word Path from their members: chestOpenView fills chestOpenViewPath_ and
  // topUp fills topUpPath_. The other four, such as lootBoxesView and shopResources, only lose the
  // trailing underscore.
  static const auto fields = MakeFields<W>(
      Field("declineButton", &W::declineButton_), Field("lootBoxesView", &W::lootBoxesView_),
      Field("chestOpenView", &W::chestOpenViewPath_), Field("chestOpenManyView", &W::chestOpenManyViewPath_),
      Field("premiumChestOpen", &W::premiumChestOpenPath_),
      Field("premiumChestStage", &W::premiumChestStagePath_),
      Field("premiumChestInfo", &W::premiumChestInfoPath_),
      Field("specialPackInfo", &W::specialPackInfoPath_), Field("confirm", &W::confirmPath_),
      Field("topUp", &W::topUpPath_), Field("resources", &W::resources_),
      Field("shopResources", &W::shopResources_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

// Of the twenty keys, ten are spelled as in MergePackWindow: the atlas, the discount key, both
// price heights, the price and discount elements and the two buttons. Nothing links the lists, so
// a rename meant for both offers has to be made twice.
const Json::Fields<StarterPackWindow>& StarterPackWindow::JsonFields() {
  using namespace Json;
  using W = StarterPackWindow;
  static const auto fields = MakeFields<W>(
      Field("atlas", &W::atlasPath_), Field("contentContainer", &W::contentContainer_),
      Field("animationDuration", &W::animationDuration_), Field("animationScale", &W::animationScale_),
      Field("discountKey", &W::discountKey_),
      Field("priceHeightWithoutDiscount", &W::priceHeightWithoutDiscount_),
      Field("priceHeightWithDiscount", &W::priceHeightWithDiscount_), Field("price", &W::price_),
      Field("oldPrice", &W::oldPrice_), Field("discount", &W::discount_),
      Field("discountGo", &W::discountGo_), Field("offerClass", &W::offerClass_), Field("timer", &W::timer_),
      Field("onlyNowText", &W::onlyNowText_), Field("availableForText", &W::availableForText_),
      Field("buyButton", &W::buyButton_), Field("closeButton", &W::closeButton_),
      Field("localizationTitleText", &W::localizationTitleText_), Field("closeConfirm", &W::closeConfirm_),
      Field("offers", &W::offers_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

// PlanView looks up selectedSubscriptionPlan_ at each call, but OnCreated looks up the two buttons
// just once. Their paths therefore have to be read before the window is created; a later change
// would not move the click handlers.
const Json::Fields<SubscriptionWindow>& SubscriptionWindow::JsonFields() {
  using namespace Json;
  using W = SubscriptionWindow;
  // The members start with default paths, for instance Panel/Plans for selectedSubscriptionPlan_,
  // so their values are not empty even before any JSON is read.
  static const auto fields = MakeFields<W>(Field("subscribeButton", &W::subscribeButton_),
                                           Field("selectedSubscriptionPlan", &W::selectedSubscriptionPlan_),
                                           Field("closeButton", &W::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// From here on the records are widgets, not windows. Their lists extend
// Engine::Ui::Widget::JsonFields() and use the UI layer's field makers in place of Json::Field, so
// the keys common to widgets stay available.
const Json::Fields<AchievementView>& AchievementView::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // TemplateField serves the single values and TemplatePaths the three keys that name groups of
  // objects. A new group of elements belongs with the latter.
  static const auto fields = Json::Extend<AchievementView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("rewardIcon", &AchievementView::rewardIcon_),
      TemplateField("rewardText", &AchievementView::rewardText_),
      TemplateField("notCompletedTitle", &AchievementView::notCompletedTitle_),
      TemplateField("completedTitle", &AchievementView::completedTitle_),
      TemplateField("getButton", &AchievementView::getButton_),
      TemplateField("progressSlider", &AchievementView::progressSlider_),
      TemplateField("progressText", &AchievementView::progressText_),
      TemplateField("notCompletedAlpha", &AchievementView::notCompletedAlpha),
      TemplateField("completedAlpha", &AchievementView::completedAlpha),
      TemplatePaths("activeAchievementObjects", &AchievementView::activeAchievementObjects_),
      TemplatePaths("inactiveAchievementObjects", &AchievementView::inactiveAchievementObjects_),
      TemplatePaths("completionColorizingObjects", &AchievementView::completionColorizingObjects_));
  return fields;
}

// items fills itemPaths_: the member holds paths, not the item widgets themselves. The festival
// and the recurring currency have separate icon keys here, whereas the windows that list a
// currencyIcon have one apiece.
const Json::Fields<AchievementsViewController>& AchievementsViewController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  static const auto fields = Json::Extend<AchievementsViewController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("scroll", &AchievementsViewController::scroll_),
      TemplateField("iconItems", &AchievementsViewController::iconItems_),
      TemplateField("festivalCurrencyIcon", &AchievementsViewController::festivalCurrencyIcon_),
      TemplateField("recurringCurrencyIcon", &AchievementsViewController::recurringCurrencyIcon_),
      TemplatePaths("items", &AchievementsViewController::itemPaths_));
  return fields;
}

// Two timing values and no element paths. Both go through TemplateField all the same, which shows
// that it is not limited to paths.
const Json::Fields<AnimatedRewardItemsController>& AnimatedRewardItemsController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<AnimatedRewardItemsController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("animationInterval", &AnimatedRewardItemsController::animationInterval),
      TemplateField("delayTime", &AnimatedRewardItemsController::delayTime));
  return fields;
}

// Parallel to AchievementView, with twelve own keys in both and eight spelled alike, among them
// getButton, progressSlider and the two alphas. The differences are experienceText for the reward
// keys, the extra goOverButton, and Quest for Achievement in the names of the active and inactive
// groups.
const Json::Fields<QuestItem>& QuestItem::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  static const auto fields = Json::Extend<QuestItem>(
      Engine::Ui::Widget::JsonFields(), TemplateField("experienceText", &QuestItem::experienceText_),
      TemplateField("notCompletedTitle", &QuestItem::notCompletedTitle_),
      TemplateField("completedTitle", &QuestItem::completedTitle_),
      TemplateField("getButton", &QuestItem::getButton_),
      TemplateField("goOverButton", &QuestItem::goOverButton_),
      TemplateField("progressSlider", &QuestItem::progressSlider_),
      TemplateField("progressText", &QuestItem::progressText_),
      TemplateField("notCompletedAlpha", &QuestItem::notCompletedAlpha),
      TemplateField("completedAlpha", &QuestItem::completedAlpha),
      TemplatePaths("activeQuestObjects", &QuestItem::activeQuestObjects_),
      TemplatePaths("inactiveQuestObjects", &QuestItem::inactiveQuestObjects_),
      TemplatePaths("completionColorizingObjects", &QuestItem::completionColorizingObjects_));
  return fields;
}

// scroll and items map to the same member names as in AchievementsViewController, but this list
// has no icon keys.
const Json::Fields<QuestsListController>& QuestsListController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  static const auto fields = Json::Extend<QuestsListController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("scroll", &QuestsListController::scroll_),
      TemplatePaths("items", &QuestsListController::itemPaths_));
  return fields;
}

// expText and slider fill private-style members with a trailing underscore, while slideDuration, a
// tuning value, is named without one. The same split between elements and tuning values runs
// through RewardItem below.
const Json::Fields<DailyQuestExpProgressionController>& DailyQuestExpProgressionController::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<DailyQuestExpProgressionController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("expText", &DailyQuestExpProgressionController::expText_),
      TemplateField("slider", &DailyQuestExpProgressionController::slider_),
      TemplateField("slideDuration", &DailyQuestExpProgressionController::slideDuration));
  return fields;
}

// The animation values form two matching sets, a scale and a rotation, with a vibrato and an
// elasticity for each, while animTime is a single key. A template can thus tune the two motions
// separately in all but that time.
const Json::Fields<RewardItem>& RewardItem::JsonFields() {
  using Engine::Ui::TemplateField;
  // animScale and animRotate both go through Meta::UI::ScaleField, so the rotation is read by the
  // same rule as the scale; their vibrato and elasticity are ordinary TemplateField values.
  static const auto fields = Json::Extend<RewardItem>(
      Engine::Ui::Widget::JsonFields(), TemplateField("button", &RewardItem::button_),
      TemplateField("container", &RewardItem::container_),
      TemplateField("closedChest", &RewardItem::closedChest_),
      TemplateField("openedChest", &RewardItem::openedChest_),
      TemplateField("expText", &RewardItem::expText_), TemplateField("animTime", &RewardItem::animTime),
      Meta::UI::ScaleField("animScale", &RewardItem::animScale),
      TemplateField("animScaleVibrato", &RewardItem::animScaleVibrato),
      TemplateField("animScaleElasticity", &RewardItem::animScaleElasticity),
      Meta::UI::ScaleField("animRotate", &RewardItem::animRotate),
      TemplateField("animRotateVibrato", &RewardItem::animRotateVibrato),
      TemplateField("animRotateElasticity", &RewardItem::animRotateElasticity));
  return fields;
}

// Like the two list controllers above, it keeps its items as paths in itemPaths_. It has no scroll
// key, but adds errorController.
const Json::Fields<RewardsProgressController>& RewardsProgressController::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  static const auto fields = Json::Extend<RewardsProgressController>(
      Engine::Ui::Widget::JsonFields(),
      TemplateField("errorController", &RewardsProgressController::errorController_),
      TemplatePaths("items", &RewardsProgressController::itemPaths_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
