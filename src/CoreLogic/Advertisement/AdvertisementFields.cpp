// The field lists of Advertisement's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Advertisement/AdvertisementState.h"
#include "CoreLogic/Advertisement/AdvertisingCommonData.h"
#include "CoreLogic/Advertisement/AdvertisingOptionsData.h"
#include "CoreLogic/Advertisement/BannersData/BannersDataContainer.h"

namespace TW::RH::CoreLogic::Advertisement {

// Despite their names, the two CountShowedAds fields hold the views still left:
// AdvertisementManager fills them from the options and counts them down. The keys are those of the
// saved state, so a renamed key no longer matches progress already written under the old one.
const Json::Fields<AdvertisementState>& AdvertisementState::JsonFields() {
  using namespace Json;
  using S = AdvertisementState;
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // stays valid. The other lists here work the same way.
  static const auto fields = MakeFields<S>(
      Field("CountShowedAdsCurrency", &S::CountShowedAdsCurrency),
      Field("CountShowedAdsUpgradedEquip", &S::CountShowedAdsUpgradedEquip),
      Field("AdsCounter", &S::AdsCounter), Field("InterstitialCounter", &S::InterstitialCounter),
      Field("FreeDailySessionsLeft", &S::FreeDailySessionsLeft),
      Field("HasImmediatelyShowAdvertisingPlacements", &S::HasImmediatelyShowAdvertisingPlacements),
      Field("OfferCounter", &S::OfferCounter));
  return fields;
}

// The two SkipRewarded flags and the two DisableInterstitials flags are separate on purpose: a
// battle pass may spare the player rewarded videos and still leave interstitials on, or the
// reverse.
const Json::Fields<AdvertisingCommonData>& AdvertisingCommonData::JsonFields() {
  using namespace Json;
  using D = AdvertisingCommonData;
  static const auto fields = MakeFields<D>(
      Field("LevelToStartInterstitial", &D::LevelToStartInterstitial),
      Field("OfferMinTimeSec", &D::OfferMinTimeSec), Field("BattlePassFrequency", &D::BattlePassFrequency),
      Field("BattlePassAfterNumber", &D::BattlePassAfterNumber),
      Field("SubscriptionFrequency", &D::SubscriptionFrequency),
      Field("SubscriptionShowAfterNumber", &D::SubscriptionShowAfterNumber),
      Field("HasBattlePassDisableInterstitials", &D::HasBattlePassDisableInterstitials),
      Field("HasBattlePassSkipRewarded", &D::HasBattlePassSkipRewarded),
      Field("HasSubscriptionDisableInterstitials", &D::HasSubscriptionDisableInterstitials),
      Field("HasSubscriptionSkipRewarded", &D::HasSubscriptionSkipRewarded),
      Field("IsInterstitialActive", &D::IsInterstitialActive));
  return fields;
}

// Keys and members differ here, so the key alone doesn't tell what is filled. For example,
// amount_ads_view sets amountAdsHardCurrency_, which the manager uses as the daily number of
// currency views.
const Json::Fields<AdvertisingOptionsData>& AdvertisingOptionsData::JsonFields() {
  using namespace Json;
  using D = AdvertisingOptionsData;
  static const auto fields =
      MakeFields<D>(Field("count_hard_currency", &D::countHardCurrency_),
                    Field("amount_ads_view", &D::amountAdsHardCurrency_),
                    Field("scale_bonus_time_reward", &D::timeRewardBonusMainMenu_),
                    Field("limit_soft_currency", &D::maxAmountSoftMissing_),
                    Field("max_count_ads_upgrade", &D::maxCountAdsUpgradeEquip_),
                    Field("rewarded_end_game_run_chance", &D::rewardedEndGameRunChance_),
                    Field("freeSessionDailyCount", &D::freeSessionsDailyCount_),
                    Field("clearCacheEveryNAds", &D::clearCacheEveryNAds_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Advertisement

namespace TW::RH::CoreLogic::Advertisement::BannersData {

// LevelToStartBanner is the lowest progression level that gets a banner; the level itself is
// enough.
const Json::Fields<BannersCommonData>& BannersCommonData::JsonFields() {
  using namespace Json;
  using D = BannersCommonData;
  static const auto fields = MakeFields<D>(Field("BannerEnabled", &D::BannerEnabled),
                                           Field("LevelToStartBanner", &D::LevelToStartBanner));
  return fields;
}

// Geos is matched whole against the player's country key, so its entries must be spelled exactly
// as that key is.
const Json::Fields<BannersGroupData>& BannersGroupData::JsonFields() {
  using namespace Json;
  using D = BannersGroupData;
  static const auto fields =
      MakeFields<D>(Field("id", &D::id_), Field("Geos", &D::Geos), Field("IsActive", &D::IsActive));
  return fields;
}

const Json::Fields<BannersDataContainer>& BannersDataContainer::JsonFields() {
  using namespace Json;
  using C = BannersDataContainer;
  // The groups are read as a plain list into groupRows_. The BannersGroups table that
  // AdvertisementManager searches is not filled by this field list, so it has to be built from the
  // rows after the read.
  static const auto fields =
      MakeFields<C>(Field("commonData", &C::CommonData), Field("bannersGroups", &C::groupRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Advertisement::BannersData
