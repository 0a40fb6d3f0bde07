// The field lists of Defaults's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::CoreLogic::Defaults::Data {

// Pairs each JSON key with the member it fills. Ten of the entries point at row lists instead of
// finished tables, for example commonAbilities at abilityRows_; CommonData::AfterJsonRead builds
// the tables from those and then releases them. The keys are the document's format, and
// AfterJsonRead repeats the row lists' keys in its error messages, so a renamed key has to change
// in both places.
const TW::RH::Common::Json::Fields<CommonData>& CommonData::JsonFields() {
  using namespace TW::RH::Common::Json;
  using C = CommonData;
  // A function-local static is built on the first call, once even when threads race, and later
  // calls reuse it. The entries are pointers to members, not to one object's data, so the same
  // list serves any CommonData.
  static const auto fields = MakeFields<C>(
      FieldApart("commonAbilities", &C::abilityRows_), FieldApart("effects", &C::effectRows_),
      FieldApart("stats", &C::statRows_), FieldApart("advertisingData", &C::AdvertisingData),
      FieldApart("stageColor", &C::StageColor), FieldApart("proVersion", &C::ProVersion),
      FieldApart("returnRewardData", &C::ReturnRewardData),
      FieldApart("restorablePacksData", &C::RestorablePacksData),
      FieldApart("engineerData", &C::EngineerData), FieldApart("lootData", &C::LootData),
      FieldApart("shopSpawnsData", &C::shopSpawnRows_),
      FieldApart("battleRewardsData", &C::BattleRewardsData), FieldApart("enemies", &C::enemyRows_),
      FieldApart("accountProgression", &C::AccountProgression),
      FieldApart("activeEffects", &C::activeEffectRows_), FieldApart("equipment", &C::equipmentRows_),
      FieldApart("equipmentUpgrade", &C::EquipmentUpgrade),
      FieldApart("equipmentProgression", &C::EquipmentProgression), FieldApart("fusion", &C::Fusion),
      FieldApart("materials", &C::materialRows_), FieldApart("resurrectionData", &C::ResurrectionData),
      FieldApart("talents", &C::Talents), FieldApart("talentsProgression", &C::TalentsProgression),
      FieldApart("timerRewardSettings", &C::TimerRewardSettings), FieldApart("timeReward", &C::TimeReward),
      FieldApart("energy", &C::Energy), FieldApart("rateUsData", &C::RateUsData),
      FieldApart("fortuneTeller", &C::FortuneTeller), FieldApart("randomItems", &C::randomItemRows_),
      FieldApart("currencyData", &C::CurrencyData), FieldApart("rouletteRewardData", &C::RouletteRewardData),
      FieldApart("rouletteCommonData", &C::RouletteCommonData),
      FieldApart("pushPriorities", &C::PushPriorities), FieldApart("achievementDatas", &C::AchievementDatas),
      FieldApart("advertisingCommonData", &C::AdvertisingCommonData),
      FieldApart("linearQuestDatas", &C::LinearQuestDatas),
      FieldApart("unlockUIButtons", &C::UnlockUIButtons), FieldApart("urlData", &C::UrlData),
      FieldApart("abTestingData", &C::abTestingRows_), FieldApart("mobsTagsData", &C::MobsTagsData),
      FieldApart("taroUpgradeData", &C::TaroUpgradeData));
  // The reference stays valid until static objects are destroyed at program exit.
  return fields;
}

}  // namespace TW::RH::CoreLogic::Defaults::Data
