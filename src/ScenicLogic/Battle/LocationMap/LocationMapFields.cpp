// The field lists of LocationMap's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapWindow.h"
#include "ScenicLogic/Battle/LocationMap/LocationsBar.h"
#include "ScenicLogic/Battle/LocationMap/MapViews.h"

namespace TW::RH::ScenicLogic::Battle::LocationMap {

// The list is built on the first call and shared by reference afterwards; C++ makes the
// initialisation of such a local static thread-safe. The other lists here work the same way.
const Json::Fields<LocationMapWindow>& LocationMapWindow::JsonFields() {
  using namespace Json;
  using W = LocationMapWindow;
  // The key strings are independent of the member names (`_bar` fills `bar_`), so a member can be
  // renamed freely, but changing a key breaks the match with existing data.
  static const auto fields = MakeFields<W>(
      Field("_bar", &W::bar_), Field("_confirmView", &W::confirmView_), Field("_offerView", &W::offerView_),
      Field("_bundleNotLoadedWindow", &W::bundleNotLoadedWindow_),
      Field("_offerRewardAmountText", &W::offerRewardAmountText_), Field("_offerButton", &W::offerButton_),
      Field("_offerIconImage", &W::offerIconImage_), Field("_closeButton", &W::closeButton_),
      Field("_currencyIcons", &W::currencyIcons_));
  return fields;
}

// Describes one entry of the bar's `_chapterSlots`; a new slot member stays out of the JSON until
// it is paired with a key here.
const Json::Fields<LocationMapChapterSlot>& LocationMapChapterSlot::JsonFields() {
  using namespace Json;
  using S = LocationMapChapterSlot;
  static const auto fields = MakeFields<S>(
      Field("_chapterId", &S::chapterId), Field("_chapterButton", &S::chapterButton),
      Field("_lockVisual", &S::lockVisual), Field("_activeButtonSprite", &S::activeButtonSprite),
      Field("_inactiveButtonSprite", &S::inactiveButtonSprite),
      Field("_selectedButtonSprite", &S::selectedButtonSprite));
  return fields;
}

const Json::Fields<LocationsBar>& LocationsBar::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LocationsBar>(Field("_chapterSlots", &LocationsBar::_chapterSlots));
  return fields;
}

// The confirm and offer views extend this list, so a key added or renamed here changes their JSON
// too. `root` has no leading underscore, unlike its neighbours, and must stay that way to match.
const Json::Fields<MapView>& MapView::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<MapView>(Field("root", &MapView::root), Field("_acceptBtn", &MapView::acceptBtn),
                          Field("_declineButton", &MapView::declineButton),
                          Field("_backgroundCloseBtn", &MapView::backgroundCloseBtn));
  return fields;
}

const Json::Fields<MapTeleportConfirmView>& MapTeleportConfirmView::JsonFields() {
  using namespace Json;
  using V = MapTeleportConfirmView;
  // Calling MapView::JsonFields() inside the initialiser makes sure the base list exists first,
  // whichever view is asked for first.
  static const auto fields = Extend<V>(MapView::JsonFields(), Field("_currencyImage", &V::currencyImage),
                                       Field("_currencyAmountText", &V::currencyAmountText),
                                       Field("_currencyCostText", &V::currencyCostText));
  return fields;
}

const Json::Fields<MapOfferView>& MapOfferView::JsonFields() {
  using namespace Json;
  using V = MapOfferView;
  // `_currencyCostText` also appears in the confirm view's list. The two do not clash, because
  // each list belongs to its own type and points to its own member.
  static const auto fields = Extend<V>(
      MapView::JsonFields(), Field("_currencyRewardIcon", &V::currencyRewardIcon),
      Field("_currencyCostIcon", &V::currencyCostIcon),
      Field("_currencyCurrentIcon", &V::currencyCurrentIcon),
      Field("_currencyRewardText", &V::currencyRewardText), Field("_currencyCostText", &V::currencyCostText),
      Field("_currencyCurrentValueText", &V::currencyCurrentValueText));
  return fields;
}

const Json::Fields<MapChapterBundleNotLoadedWindow>& MapChapterBundleNotLoadedWindow::JsonFields() {
  using namespace Json;
  using W = MapChapterBundleNotLoadedWindow;
  // Made from scratch rather than extended from MapView, so `root` is listed again, and changes to
  // the MapView keys do not reach this window.
  static const auto fields =
      MakeFields<W>(Field("root", &W::root), Field("_closeButton", &W::closeButton),
                    Field("_backgroundButton", &W::backgroundButton), Field("_titleText", &W::titleText));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
