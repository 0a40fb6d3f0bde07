// The field lists of UI's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/UI/Currency/CurrencyAmountUI.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardController.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardViewController.h"
#include "ScenicLogic/UI/HUD/Advertising/LootBoxWindowOpenerByLevelWithNotification.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesWindowFactory.h"
#include "ScenicLogic/UI/IconOfferController.h"
#include "ScenicLogic/UI/NavigationArrow.h"
#include "ScenicLogic/UI/SelectingGroup.h"
#include "ScenicLogic/UI/UpdateGame/UpdateGameWindow.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationTrigger.h"

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

// Each list in these functions is a function-local static: built on the first call, with
// initialization guarded by the language against concurrent callers, and independent of the order
// in which other files' globals are set up. It holds pointers to members, not values, so one list
// serves every instance.
const Json::Fields<ScaleTweenSettings>& ScaleTweenSettings::JsonFields() {
  using namespace Json;
  using S = ScaleTweenSettings;
  static const auto fields = MakeFields<S>(Field("scale", &S::scale), Field("duration", &S::duration));
  return fields;
}

// "duration" also appears in ScaleTweenSettings, but each record binds the key to its own member,
// so the two lists can change independently.
const Json::Fields<ShakeTweenSettings>& ShakeTweenSettings::JsonFields() {
  using namespace Json;
  using S = ShakeTweenSettings;
  static const auto fields = MakeFields<S>(Field("duration", &S::duration), Field("strength", &S::strength),
                                           Field("vibrato", &S::vibrato), Field("randomness", &S::randomness),
                                           Field("fadeOut", &S::fadeOut));
  return fields;
}

// Being a static member lets this function take the addresses of private members, which a free
// function could not do.
const Json::Fields<AdvertisingRewardController>& AdvertisingRewardController::JsonFields() {
  using namespace Json;
  using C = AdvertisingRewardController;
  // Keys drop the trailing underscore of the member they fill. Many come in pairs that differ only
  // by "Icon", such as "petScrollIcon" for petScrollIcon_ and "petScroll" for petScroll_, so check
  // both halves of an entry when adding a reward kind.
  static const auto fields = MakeFields<C>(
      Field("mainCanvasGroup", &C::mainCanvasGroup), Field("commonButton", &C::commonButton_),
      Field("bounceObject", &C::bounceObject_), Field("timer", &C::timer_), Field("price", &C::price_),
      Field("rewardIcon", &C::rewardIcon_), Field("crystalIcon", &C::crystalIcon_),
      Field("goldIcon", &C::goldIcon_), Field("amethystIcon", &C::amethystIcon_),
      Field("weaponScrollIcon", &C::weaponScrollIcon_), Field("ringScrollIcon", &C::ringScrollIcon_),
      Field("armorScrollIcon", &C::armorScrollIcon_), Field("petScrollIcon", &C::petScrollIcon_),
      Field("commonKeyIcon", &C::commonKeyIcon_), Field("rareKeyIcon", &C::rareKeyIcon_),
      Field("soft", &C::soft_), Field("hard", &C::hard_), Field("amethyst", &C::amethyst_),
      Field("weaponScroll", &C::weaponScroll_), Field("ringScroll", &C::ringScroll_),
      Field("armorScroll", &C::armorScroll_), Field("petScroll", &C::petScroll_),
      Field("commonKey", &C::commonKey_), Field("rareKey", &C::rareKey_),
      Field("multiplierImage", &C::multiplierImage_), Field("multiplier", &C::multiplier_),
      Field("scale", &C::scale_), Field("scaleBounce", &C::scaleBounce_), Field("shake", &C::shake_));
  return fields;
}

const Json::Fields<AdvertisingRewardViewController>& AdvertisingRewardViewController::JsonFields() {
  using namespace Json;
  using C = AdvertisingRewardViewController;
  static const auto fields =
      MakeFields<C>(Field("advertisingRewardController", &C::advertisingRewardController_));
  return fields;
}

// "shopType" is given no EnumByName converter, unlike the "currencyType" entries further down, so
// its JSON form is whatever Field does for the member's type.
const Json::Fields<ShopTypeWithLevelToUnlock>& ShopTypeWithLevelToUnlock::JsonFields() {
  using namespace Json;
  using S = ShopTypeWithLevelToUnlock;
  static const auto fields =
      MakeFields<S>(Field("shopType", &S::shopType), Field("levelToUnlockKey", &S::levelToUnlockKey));
  return fields;
}

const Json::Fields<ShopButtonSettings>& ShopButtonSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ShopButtonSettings>(
      Field("shopTypeWithLevelToUnlocks", &ShopButtonSettings::shopTypeWithLevelToUnlocks));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

// Only "_container" has a leading underscore; the keys must match the content exactly, so they
// cannot be made uniform here alone. The member template_ needs its trailing underscore because
// the bare word is a C++ keyword.
const Json::Fields<FestivalMiniGamesWindowFactory>& FestivalMiniGamesWindowFactory::JsonFields() {
  using namespace Json;
  using F = FestivalMiniGamesWindowFactory;
  static const auto fields =
      MakeFields<F>(Field("template", &F::template_), Field("_container", &F::container_),
                    Field("resource", &F::resource_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames

namespace TW::RH::ScenicLogic::UI {

// The underscored keys differ from the member names, so renaming a member leaves content untouched
// while renaming a key does not.
const Json::Fields<IconOfferController>& IconOfferController::JsonFields() {
  using namespace Json;
  using C = IconOfferController;
  // All six members are strings, so a mixed-up pair still compiles. Swapping the first two would
  // reverse the order in which SetArtwork searches the tables; swapping the last two would
  // exchange the back and front layers.
  static const auto fields = MakeFields<C>(
      Field("iconsResources", &C::iconsResources), Field("shopResources", &C::shopResources),
      Field("_iconOfferButton", &C::iconOfferButton), Field("_timerText", &C::timerText),
      Field("_offerBackImage", &C::offerBackImage), Field("_offerFrontImage", &C::offerFrontImage));
  return fields;
}

// One key is enough: the gates are found at run time and the services are injected. The capital in
// "Arrow" is part of the key.
const Json::Fields<NavigationArrow>& NavigationArrow::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<NavigationArrow>(Field("Arrow", &NavigationArrow::Arrow));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI

namespace TW::RH::ScenicLogic::UI::UpdateGame {

// Both entries bind private members, and the keys again leave out the trailing underscore.
const Json::Fields<UpdateGameWindow>& UpdateGameWindow::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<UpdateGameWindow>(Field("window", &UpdateGameWindow::window_),
                                   Field("openStoreButton", &UpdateGameWindow::openStoreButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::UpdateGame

namespace TW::RH::ScenicLogic::UI::Windows {

const Json::Fields<LowStorageSpaceNotificationTrigger>& LowStorageSpaceNotificationTrigger::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LowStorageSpaceNotificationTrigger>(
      Field("window", &LowStorageSpaceNotificationTrigger::window_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::Windows

namespace TW::RH::ScenicLogic::UI::Currency {

// The list belongs to the nested Fields record, not to CurrencyAmountUI itself.
const Json::Fields<CurrencyAmountUI::Fields>& CurrencyAmountUI::Fields::JsonFields() {
  using namespace Json;
  // EnumByName ties the JSON to the currency's name, so renaming an enumerator affects content.
  static const auto fields = MakeFields<Fields>(
      Field("currencyType", &Fields::currencyType, EnumByName<CoreLogic::Currency::CurrencyType>()),
      Field("amount", &Fields::amount), Field("currencyImage", &Fields::currencyImage));
  return fields;
}

// Uses the same converter as CurrencyAmountUI::Fields, so a currency is spelled alike in both
// records.
const Json::Fields<BattleCurrencyPanel>& BattleCurrencyPanel::JsonFields() {
  using namespace Json;
  using P = BattleCurrencyPanel;
  static const auto fields =
      MakeFields<P>(Field("currencyType", &P::currencyType, EnumByName<CoreLogic::Currency::CurrencyType>()),
                    Field("currencyCounterText", &P::currencyCounterText));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI::Currency

namespace TW::RH::ScenicLogic::UI {

// Extends the base widget's list, so a group also accepts the keys common to widgets; a fresh
// MakeFields would lose them.
const Json::Fields<SelectingGroup>& SelectingGroup::JsonFields() {
  using Engine::Ui::TemplatePaths;
  // The order of the paths is the order of the row: with "Stars/star1" and "Stars/star2", pressing
  // the second gives index 1 and lights both. The pick and the started flag are not listed, so
  // they are not part of the JSON.
  static const auto fields = Json::Extend<SelectingGroup>(
      Engine::Ui::Widget::JsonFields(), TemplatePaths("elements", &SelectingGroup::elements_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::UI
