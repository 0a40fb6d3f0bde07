// The field lists of Mercenary's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Mercenary/Data/AltarUpgradeData.h"
#include "CoreLogic/Mercenary/Data/MercenaryDataContainer.h"

namespace TW::RH::CoreLogic::Mercenary::Data {

// Key and member names differ in places: time_delay fills TimerDelay. Members can be renamed
// freely, but a changed key string no longer matches existing documents.
const Json::Fields<MercenarySettingsData>& MercenarySettingsData::JsonFields() {
  using namespace Json;
  using D = MercenarySettingsData;
  // This record is no Entity, so its list starts from nothing and has no id key.
  static const auto fields = MakeFields<D>(Field("currency_changed_message", &D::CurrencyChangedMessage),
                                           Field("time_delay", &D::TimerDelay),
                                           Field("max_offline_duration", &D::MaxOfflineDuration),
                                           Field("max_online_duration", &D::MaxOnlineDuration));
  return fields;
}

// Extending Entity's list brings in the id by which the container later files each row in
// MercenaryCommon.
const Json::Fields<MercenaryCommonData>& MercenaryCommonData::JsonFields() {
  using namespace Json;
  using D = MercenaryCommonData;
  // Some keys start with an underscore and others do not; each must match the document exactly.
  // The currency is read as the enum's number.
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("mercenary_type", &D::MercenaryType),
                Field("name", &D::Name), Field("description", &D::Description),
                Field("mercenary_icon_id", &D::MercenaryIconId),
                Field("_currencyType", &D::CurrencyType, EnumByNumber<Currency::CurrencyType>()),
                Field("_maxLevel", &D::MaxLevel), Field("_chapterId", &D::ChapterId),
                Field("blood_essence_for_rv", &D::BloodEssenceForRV));
  return fields;
}

// mercenary_type and level are plain fields here. The container files these rows by their Entity
// id, so finding the step of a kind at some level means comparing both fields.
const Json::Fields<MercenaryData>& MercenaryData::JsonFields() {
  using namespace Json;
  using D = MercenaryData;
  // Unlike the kind's own currency, the price is a map whose keys are currency names, so renaming
  // a CurrencyType member would break these documents while renumbering it would not. The amounts
  // are read as 64-bit integers.
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("mercenary_type", &D::MercenaryType),
                Field("level", &D::Level), Field("collectPower", &D::CollectPower),
                Field("_currencyCost", &D::CurrencyCost,
                      MapOf(EnumByName<Currency::CurrencyType>(), Converter<int64_t>{})),
                Field("hero_level", &D::HeroLevel), Field("patrolman_damage", &D::PatrolmanDamage));
  return fields;
}

// The three multipliers arrive here as written in the document; the record's AfterJsonRead then
// rounds them to one decimal, so 1.25 is kept as 1.2.
const Json::Fields<AltarCommonData>& AltarCommonData::JsonFields() {
  using namespace Json;
  using D = AltarCommonData;
  static const auto fields =
      MakeFields<D>(Field("defaultAltarRewardMultiplier", &D::DefaultAltarRewardMultiplier),
                    Field("rvAltarRewardMultiplier", &D::RvAltarRewardMultiplier),
                    Field("rvAltarBannerMultiplier", &D::RvAltarBannerMultiplier),
                    Field("bannerTimer", &D::BannerTimer), Field("heroLevel", &D::HeroLevel));
  return fields;
}

// Settings and altar values go straight into their public members. The three row lists go into
// private members instead, which AfterJsonRead sorts into the public tables and then clears.
const Json::Fields<MercenaryDataContainer>& MercenaryDataContainer::JsonFields() {
  using namespace Json;
  using C = MercenaryDataContainer;
  // AfterJsonRead repeats the keys of the three row lists in its error reports, so a key renamed
  // here must be renamed there too.
  static const auto fields = MakeFields<C>(
      Field("mercenarySettings", &C::MercenarySettings), Field("mercenariesData", &C::mercenaryRows_),
      Field("mercenaryCommonData", &C::commonRows_), Field("altarCommonData", &C::AltarCommon),
      Field("altarUpgradeData", &C::altarRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Mercenary::Data

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

// The upgrade kind is read as a number, though error texts show its name. A row with upgradeType 1
// and upgradeLevel 3 ends up in OnlineAltarUpgradeData under key 3.
const Json::Fields<AltarUpgradeData>& AltarUpgradeData::JsonFields() {
  using namespace Json;
  using D = AltarUpgradeData;
  // upgradeLevel becomes the key in the trait's table, so it must be unique within one
  // upgradeType; the same level may appear again under another.
  static const auto fields = Extend<D>(
      Common::Data::Entity::JsonFields(), Field("upgradeType", &D::Upgrade, EnumByNumber<UpgradeType>()),
      Field("upgradeLevel", &D::UpgradeLevel), Field("upgradeValue", &D::UpgradeValue),
      Field("cost", &D::Cost), Field("heroLevel", &D::HeroLevel));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
