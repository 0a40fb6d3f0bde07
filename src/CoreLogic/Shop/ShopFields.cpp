// The field lists of Shop's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/ChestPackData.h"
#include "CoreLogic/Shop/Data/CoinPackData.h"
#include "CoreLogic/Shop/Data/CrystalPackData.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/Data/PackData.h"
#include "CoreLogic/Shop/Data/PremiumChestPackData.h"
#include "CoreLogic/Shop/Data/SpecialPackData.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/State/ShopState.h"

namespace TW::RH::CoreLogic::Shop::Data {

// The list is a function-local static: it is built at the first call, once even if several threads
// arrive together, and the returned reference stays valid afterwards. StoreEntityFields() is
// called while it is being built, so the order of the two functions in the source does not matter.
const Json::Fields<CoinPackData>& CoinPackData::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<CoinPackData>(
      Shop::Data::StoreEntityFields(), Field("description", &CoinPackData::Description),
      Field("icon", &CoinPackData::Icon), Field("coin_reward", &CoinPackData::CoinReward));
  return fields;
}

// CoinPackData, PackData and PremiumChestPackData extend this list, so a key changed here changes
// in the JSON of all three. store_id is the product id as the definitions know it; ShopManager
// translates it with GetStoreProductId before counting a purchase.
const Json::Fields<StoreEntity>& StoreEntityFields() {
  using namespace Json;
  static const auto fields = MakeFields<StoreEntity>(
      Field("id", &StoreEntity::id_), Field("store_id", &StoreEntity::productStoreId_),
      Field("default_store_price", &StoreEntity::defaultStorePrice_),
      Field("analytics_index", &StoreEntity::analyticsIndex_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Shop::Data

namespace TW::RH::CoreLogic::Shop::State {

// Time is the timestamp in milliseconds from which the next refill is counted, and AvailableCount
// the openings left. The refill length and the cap are not saved: ShopManager takes them from the
// pack's current row.
const Json::Fields<CrystalPackTimerData>& CrystalPackTimerData::JsonFields() {
  using namespace Json;
  using S = CrystalPackTimerData;
  static const auto fields =
      MakeFields<S>(Field("Time", &S::Time), Field("AvailableCount", &S::AvailableCount));
  return fields;
}

// The start alone is saved. ShopManager computes the end from the pack's current Time, so a
// duration changed in the definitions also applies to an offer that is already running.
const Json::Fields<OfferPackTimerData>& OfferPackTimerData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<OfferPackTimerData>(Field("StartTime", &OfferPackTimerData::StartTime));
  return fields;
}

// BoxName keeps the box drawn for a pack, so the same box is found until the next reset, and Count
// selects the price level of the next opening. Both go when ShopManager clears Boxes.
const Json::Fields<SpecialPackCurrentBoxData>& SpecialPackCurrentBoxData::JsonFields() {
  using namespace Json;
  using S = SpecialPackCurrentBoxData;
  static const auto fields = MakeFields<S>(Field("BoxName", &S::BoxName), Field("Count", &S::Count));
  return fields;
}

// One Time serves the boxes of every special pack, which is why they are reset together and not
// pack by pack.
const Json::Fields<SpecialPackTimerData>& SpecialPackTimerData::JsonFields() {
  using namespace Json;
  using S = SpecialPackTimerData;
  static const auto fields = MakeFields<S>(Field("Time", &S::Time), Field("Boxes", &S::Boxes));
  return fields;
}

// These keys are the format of the player's save, CrystalPacTimerkData included as it is spelled.
// A key changed here would no longer match the one in an existing save, and that value would not
// be read back. Parts that a save lacks are created by ShopManager::OnStateLoaded or at first use.
const Json::Fields<ShopState>& ShopState::JsonFields() {
  using namespace Json;
  using S = ShopState;
  static const auto fields = MakeFields<S>(
      Field("ChestKeys", &S::ChestKeys), Field("OpeningTime", &S::OpeningTime),
      Field("GuaranteedCount", &S::GuaranteedCount),
      Field("IsChestsOnceAvailable", &S::IsChestsOnceAvailable),
      Field("NeedsToShowStarterPack", &S::NeedsToShowStarterPack),
      Field("IsDailyQuestOnceAvailable", &S::IsDailyQuestOnceAvailable),
      Field("PurchasedProducts", &S::PurchasedProducts), Field("PurchasedCoinPacks", &S::PurchasedCoinPacks),
      Field("ExpiredOffers", &S::ExpiredOffers), Field("CrystalPacTimerkData", &S::CrystalPacTimerkData),
      Field("OfferPackTimerData", &S::OfferPackTimerData), Field("SpecialPackTimer", &S::SpecialPackTimer),
      Field("ShowedOffers", &S::ShowedOffers), Field("AppliedTransactions", &S::AppliedTransactions),
      Field("RewardedSubscriptions", &S::RewardedSubscriptions),
      Field("PendingMergePacks", &S::PendingMergePacks), Field("OpeningDelay", &S::OpeningDelay));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Shop::State

namespace TW::RH::CoreLogic::Shop::Data {

// Built on Entity, not on StoreEntity, so a chest pack has no store id and is opened free, for an
// ad, for a key or for hard currency. The two enum fields are given EnumByName, which ties their
// JSON form to the enumerators' names.
const Json::Fields<ChestPackData>& ChestPackData::JsonFields() {
  using namespace Json;
  using D = ChestPackData;
  static const auto fields = Extend<D>(
      Common::Data::Entity::JsonFields(), Field("name", &D::Name), Field("description", &D::Description),
      Field("count", &D::Count), Field("parameters", &D::Parameters), Field("time_delay", &D::TimeDelay),
      Field("free_open_type", &D::FreeOpenType, EnumByName<ChestFreeOpenType>()),
      Field("key", &D::Key, EnumByName<ChestKeyType>()), Field("is_sale", &D::IsSale),
      Field("hard_price", &D::HardPrice), Field("hard_price_sale", &D::HardPriceSale),
      Field("analytics_data", &D::AnalyticsData), Field("guaranteed_rewards", &D::GuaranteedRewards),
      Field("guaranteed_count", &D::GuaranteedCount),
      Field("guaranteed_locked_text", &D::GuaranteedLockedText),
      Field("guaranteed_open_text", &D::GuaranteedOpenText), Field("unlock_level", &D::UnlockLevel));
  return fields;
}

// time is in hours: ShopManager multiplies it by 3600000, so 4 stands for 14400000 ms between
// refills. Rows for different player levels share one id, and with it one saved timer.
const Json::Fields<CrystalPackData>& CrystalPackData::JsonFields() {
  using namespace Json;
  using D = CrystalPackData;
  static const auto fields = Extend<D>(
      Common::Data::Entity::JsonFields(), Field("base_description", &D::BaseDescription),
      Field("description", &D::Description), Field("icon", &D::Icon), Field("icon_confirm", &D::IconConfirm),
      Field("player_level", &D::PlayerLevel), Field("base_soft_reward", &D::BaseSoftReward),
      Field("time", &D::Time), Field("hard_price", &D::HardPrice),
      Field("analytics_index", &D::AnalyticsIndex),
      Field("open_type", &D::OpenType, EnumByName<CrystalOpenType>()), Field("max_open", &D::MaxOpen));
  return fields;
}

// The pack's own keys start with an underscore while those taken from StoreEntity do not, so one
// JSON object mixes both styles.
const Json::Fields<PackData>& PackData::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<PackData>(
      Shop::Data::StoreEntityFields(), Field("_name", &PackData::Name), Field("_values", &PackData::Values),
      Field("_packPriceType", &PackData::PackPriceType, EnumByName<Shop::PackPriceType>()));
  return fields;
}

// ShopManager draws multiple_buys_count times count prizes in one purchase: 10 and 1 give ten.
// guaranteed_count is the starting value of the saved counter, and 0 means that the pack has no
// guaranteed roll.
const Json::Fields<PremiumChestPackData>& PremiumChestPackData::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<PremiumChestPackData>(
      Shop::Data::StoreEntityFields(), Field("name", &PremiumChestPackData::Name),
      Field("price_multiply", &PremiumChestPackData::PriceMultiply),
      Field("description", &PremiumChestPackData::Description), Field("count", &PremiumChestPackData::Count),
      Field("parameters", &PremiumChestPackData::Parameters), Field("is_sale", &PremiumChestPackData::IsSale),
      Field("analytics_data", &PremiumChestPackData::AnalyticsData),
      Field("guaranteed_rewards", &PremiumChestPackData::GuaranteedRewards),
      Field("guaranteed_count", &PremiumChestPackData::GuaranteedCount),
      Field("guaranteed_locked_text", &PremiumChestPackData::GuaranteedLockedText),
      Field("guaranteed_open_text", &PremiumChestPackData::GuaranteedOpenText),
      Field("best_items_ids", &PremiumChestPackData::BestItemsIds),
      Field("uncommon_percent", &PremiumChestPackData::UncommonPercent),
      Field("rare_percent", &PremiumChestPackData::RarePercent),
      Field("epic_percent", &PremiumChestPackData::EpicPercent),
      Field("enchanted_epic_percent", &PremiumChestPackData::EnchantedEpicPercent),
      Field("legendary_percent", &PremiumChestPackData::LegendaryPercent),
      Field("key", &PremiumChestPackData::Key, EnumByName<Shop::ChestKeyType>()),
      Field("multiple_buys_count", &PremiumChestPackData::MultipleBuysCount),
      Field("required_level", &PremiumChestPackData::RequiredLevel),
      Field("sell_type", &PremiumChestPackData::SellType, EnumByName<::TamberWorks::ShopProductSellType>()),
      Field("hard_price", &PremiumChestPackData::HardPrice));
  return fields;
}

// The key first_open_from_ads fills an enum, not a flag: ShopManager tests it for both Ads and
// Free, and both apply just to the first opening after a reset.
const Json::Fields<SpecialPackData>& SpecialPackData::JsonFields() {
  using namespace Json;
  using D = SpecialPackData;
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(),
                Field("first_open_from_ads", &D::OpenType, EnumByName<ChestFreeOpenType>()),
                Field("max_open", &D::MaxOpen), Field("icon", &D::Icon), Field("boxes", &D::Boxes),
                Field("unlocks_on_player_level", &D::UnlockLevel));
  return fields;
}

// ShopManager asks for the levels 0 to max_open - 1, so with max_open 3 the prices needed are
// those of levels 0, 1 and 2; later openings stay at level 2.
const Json::Fields<SpecialPackCostData>& SpecialPackCostData::JsonFields() {
  using namespace Json;
  using D = SpecialPackCostData;
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("level", &D::Level), Field("cost", &D::Cost));
  return fields;
}

const Json::Fields<SpecialBoxData>& SpecialBoxData::JsonFields() {
  using namespace Json;
  using D = SpecialBoxData;
  static const auto fields = Extend<D>(Common::Data::Entity::JsonFields(), Field("name", &D::Name),
                                       Field("description", &D::Description), Field("icon", &D::Icon),
                                       Field("positions", &D::Positions));
  return fields;
}

const Json::Fields<SpecialBoxPositionData>& SpecialBoxPositionData::JsonFields() {
  using namespace Json;
  using D = SpecialBoxPositionData;
  static const auto fields = Extend<D>(Common::Data::Entity::JsonFields(), Field("items", &D::Items));
  return fields;
}

// The innermost record of a special pack: a pack has boxes, a box has positions, and a position
// has these items, of which one is chosen when the position pays.
const Json::Fields<SpecialBoxItemData>& SpecialBoxItemData::JsonFields() {
  using namespace Json;
  using D = SpecialBoxItemData;
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("item", &D::Item), Field("amount", &D::Amount));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Shop::Data

namespace TW::RH::CoreLogic::Shop {

// MakeFields, not Extend: the settings are no entity and have no id. Their keys are camelCase,
// unlike the snake_case of the pack definitions.
const Json::Fields<LocalStoreSettings>& LocalStoreSettings::JsonFields() {
  using namespace Json;
  using S = LocalStoreSettings;
  static const auto fields = MakeFields<S>(
      Field("signingKey", &S::SigningKey), Field("failToStart", &S::FailToStart),
      Field("startFailureReason", &S::StartFailureReason), Field("prices", &S::Prices),
      Field("outcome", &S::Outcome, EnumByName<StoreOutcome>()), Field("errorReason", &S::ErrorReason),
      Field("currencyCode", &S::CurrencyCode), Field("unavailableProducts", &S::UnavailableProducts),
      Field("subscriptionPeriodHours", &S::SubscriptionPeriodHours));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Shop

namespace TW::RH::CoreLogic::Data {

// Ten of the twelve keys fill row members such as coinPackRows_. The maps that ShopManager reads,
// such as CoinPacks and PacksData, are not in this list, so JSON does not fill them directly.
// SubscriptionCommonData and NoAdsCommonData are the two that are read straight into the members
// used elsewhere.
const Json::Fields<IapDataContainer>& IapDataContainer::JsonFields() {
  using namespace Json;
  using C = IapDataContainer;
  static const auto fields = MakeFields<C>(
      FieldApart("coinPacks", &C::coinPackRows_), FieldApart("premiumChestPacks", &C::premiumChestPackRows_),
      FieldApart("offerPacks", &C::offerPackRows_), FieldApart("battlePassPacks", &C::battlePassRows_),
      FieldApart("specialItemSaleData", &C::saleRow_),
      FieldApart("specialItemsSaleItemsData", &C::saleItemRows_), FieldApart("packsData", &C::packRows_),
      FieldApart("subscriptions", &C::subscriptionRows_),
      FieldApart("subscriptionCommonData", &C::SubscriptionCommonData),
      FieldApart("noAdsInAppDatas", &C::noAdsRows_), FieldApart("noAdsCommonData", &C::NoAdsCommonData),
      FieldApart("mergeOfferData", &C::mergeOfferRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Data
