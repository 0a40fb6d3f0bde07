// The field lists of BattleLogic's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityProbability.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectData.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/BattleRewardsData.h"
#include "CoreLogic/BattleLogic/Enemies/EnemyCommonData.h"
#include "CoreLogic/BattleLogic/EngineerData.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelItems.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenariesState.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryState.h"
#include "CoreLogic/BattleLogic/MobsTagsData.h"
#include "CoreLogic/BattleLogic/NpcManagement/OfferingCharacterData.h"
#include "CoreLogic/BattleLogic/PlayerState.h"
#include "CoreLogic/BattleLogic/ResurrectionData.h"
#include "CoreLogic/BattleLogic/ResurrectionManagerState.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsDataContainer.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Mercenary/Data/AltarUpgradeData.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// Like the other lists below, this one is a function-local static: it is built on the first call,
// which C++ makes thread-safe, and later calls return a reference to the same object. Calling the
// base's `JsonFields()` while building makes the base list ready first, whatever order the program
// initialises its globals in.
const Json::Fields<AbilityCommonData>& AbilityCommonData::JsonFields() {
  using namespace Json;
  using A = AbilityCommonData;
  // `stackable` fills `StackCount` and `custo_restore` fills `CustomRestore`. The string is the
  // JSON name and has to match the data as spelled, while the member can be renamed without
  // touching the data.
  static const auto fields = Extend<A>(
      Common::Data::Entity::JsonFields(), Field("open_chapter_id", &A::OpenChapterId),
      Field("stackable", &A::StackCount), Field("target", &A::Target), Field("hidden", &A::IsHidden),
      Field("name", &A::Name), Field("custo_restore", &A::CustomRestore));
  return fields;
}

// Being a static member, this function can take the addresses of `kind_` and `isSingleUse_` even
// where outside code cannot reach them.
const Json::Fields<AbilityEffectData>& AbilityEffectData::JsonFields() {
  using namespace Json;
  using E = AbilityEffectData;
  static const auto fields =
      Extend<E>(Common::Data::ParameteredData::JsonFields(), Field("ability_id", &E::AbilityId),
                Field("kind", &E::kind_), Field("single_use", &E::isSingleUse_));
  return fields;
}

// Adds no key of its own. The list is still needed in this type, because `AngelData` and
// `DemonData` extend it.
const Json::Fields<AbilityProbability>& AbilityProbability::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<AbilityProbability>(Common::Data::WeightedEntity::JsonFields());
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

// The key `type` fills `kind_`, whereas `AbilityEffectData` reads its own `kind_` from the key
// `kind`, so the two key sets are not interchangeable.
const Json::Fields<ActiveEffectData>& ActiveEffectData::JsonFields() {
  using namespace Json;
  static const auto fields =
      Extend<ActiveEffectData>(Common::Data::ParameteredData::JsonFields(),
                               Field("id", &ActiveEffectData::id_), Field("type", &ActiveEffectData::kind_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects

namespace TW::RH::CoreLogic::BattleLogic::Enemies {

// The key is the singular `tag` although the member is `Tags`. Key styles are mixed here, `kind_1`
// beside `miniBossForm`, so copy them from the data and do not derive them from the member names.
const Json::Fields<EnemyCommonData>& EnemyCommonData::JsonFields() {
  using namespace Json;
  using E = EnemyCommonData;
  static const auto fields =
      Extend<E>(Common::Data::Entity::JsonFields(), Field("kind_1", &E::Kind1), Field("kind_2", &E::Kind2),
                Field("speed", &E::Speed), Field("tag", &E::Tags), Field("miniBossForm", &E::MiniBossForm),
                Field("monsterKilledAnalyticsEventRequired", &E::MonsterKilledEventRequired));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Enemies

namespace TW::RH::CoreLogic::BattleLogic {

// The leading underscore is part of each key. Two keys also differ from their members by more than
// that: `_excludedChaptersWithAttempts` fills `ExcludedChapters`, and
// `_abilitiesWithProbabilities` fills `AbilityWeights`.
const Json::Fields<EngineerData>& EngineerData::JsonFields() {
  using namespace Json;
  using D = EngineerData;
  static const auto fields = MakeFields<D>(
      Field("_stage", &D::Stage), Field("_excludedChaptersWithAttempts", &D::ExcludedChapters),
      Field("_appearencesAmount", &D::AppearencesAmount), Field("_probability", &D::Probability),
      Field("_abilitiesWithProbabilities", &D::AbilityWeights), Field("_excludedLevels", &D::ExcludedLevels));
  return fields;
}

// Key and member share the spelling `OfferAmoutLeft`. Changing the string changes the JSON format,
// so values written under the present key would no longer be found under the new one.
const Json::Fields<EngineerState>& EngineerState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<EngineerState>(Field("OfferAmoutLeft", &EngineerState::OfferAmoutLeft),
                                Field("AttemptsByChapter", &EngineerState::AttemptsByChapter));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {

// The root of the lucky wheel lists: `LuckyWheelItemData` extends it and the tagged types extend
// that, so a key added here reaches all of them.
const Json::Fields<RewardItemBase>& RewardItemBase::JsonFields() {
  using namespace Json;
  using R = RewardItemBase;
  static const auto fields = MakeFields<R>(Field("reward_type", &R::Type), Field("parameters", &R::Params),
                                           Field("stage", &R::Stage));
  return fields;
}

// Gives each tagged type a list typed for itself, with the keys of `LuckyWheelItemData` and none
// added. Each instantiation has its own static, so the lists are separate objects.
template <LuckyWheelType Tag, const std::string_view& FullName>
const Json::Fields<TaggedLuckyWheelItemData<Tag, FullName>>&
TaggedLuckyWheelItemData<Tag, FullName>::JsonFields() {
  static const auto fields = Json::Extend<TaggedLuckyWheelItemData>(LuckyWheelItemData::JsonFields());
  return fields;
}

// The template body is visible only in this source file, so the instantiations other files link
// against have to be made here. Another tagged type would need its own line, or calls to its
// `JsonFields()` from elsewhere would fail to link.
template const Json::Fields<StartingLuckyWheelItemData>& StartingLuckyWheelItemData::JsonFields();
template const Json::Fields<BossLuckyWheelItemData>& BossLuckyWheelItemData::JsonFields();
template const Json::Fields<SpecialLuckyWheelItemData>& SpecialLuckyWheelItemData::JsonFields();

// Adds `weight` and `listId` to the three reward keys, which makes five in all. The key `weight`
// fills `WeightValue`.
const Json::Fields<LuckyWheelItemData>& LuckyWheelItemData::JsonFields() {
  using namespace Json;
  using L = LuckyWheelItemData;
  static const auto fields =
      Extend<L>(RewardItemBase::JsonFields(), Field("weight", &L::WeightValue), Field("listId", &L::ListId));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

// Written as a nested object: `MercenariesState` holds an `AltarState` under the key of that name.
const Json::Fields<AltarState>& AltarState::JsonFields() {
  using namespace Json;
  using S = AltarState;
  static const auto fields =
      MakeFields<S>(Field("OnlineLevel", &S::OnlineLevel), Field("OfflineLevel", &S::OfflineLevel),
                    Field("RosterLevel", &S::RosterLevel), Field("PlacedMercenaries", &S::PlacedMercenaries),
                    Field("AwaitingMercenaries", &S::AwaitingMercenaries),
                    Field("LastBannerShowingTimestamp", &S::LastBannerShowingTimestamp));
  return fields;
}

// `LastCollectTime` is given an explicit date converter, while `NextCollectTime` uses the default
// one for its member type. Keep the converter when editing the list, since without it the value
// would be read and written by the default for its type.
const Json::Fields<MercenariesState>& MercenariesState::JsonFields() {
  using namespace Json;
  using S = MercenariesState;
  static const auto fields =
      MakeFields<S>(Field("AltarState", &S::AltarState), Field("MercenaryList", &S::MercenaryList),
                    Field("NextCollectTime", &S::NextCollectTime),
                    Field("LastCollectTime", &S::LastCollectTime, RateUs::IsoDateTimeConverter{}));
  return fields;
}

// Online and offline collecting have separate pairs of keys, a maximum size and a collected value,
// with names that differ in one word. A swapped member pointer of the same type would still
// compile, so check each pair when editing.
const Json::Fields<MercenaryState>& MercenaryState::JsonFields() {
  using namespace Json;
  using S = MercenaryState;
  static const auto fields = MakeFields<S>(
      Field("MercenaryType", &S::MercenaryType), Field("CurrentLevel", &S::CurrentLevel),
      Field("CollectPower", &S::CollectPower), Field("MaxOfflineCollectSize", &S::MaxOfflineCollectSize),
      Field("OfflineCollect", &S::OfflineCollect), Field("MaxOnlineCollectSize", &S::MaxOnlineCollectSize),
      Field("OnlineCollect", &S::OnlineCollect), Field("PatrolmanDamage", &S::PatrolmanDamage),
      Field("CollectedCurrency", &S::CollectedCurrency));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary

namespace TW::RH::CoreLogic::BattleLogic {

// No base list is extended, so `tag`, `resistance` and `weakness` are all the keys this record
// has.
const Json::Fields<MobsTagsData>& MobsTagsData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<MobsTagsData>(Field("tag", &MobsTagsData::Tag),
                                                      Field("resistance", &MobsTagsData::Resistance),
                                                      Field("weakness", &MobsTagsData::Weakness));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

// The last step of a chain: the weighted entity's keys come through `AbilityProbability`, and only
// `_slotId` is added here.
const Json::Fields<AngelData>& AngelData::JsonFields() {
  using namespace Json;
  static const auto fields =
      Extend<AngelData>(Abilities::AbilityProbability::JsonFields(), Field("_slotId", &AngelData::SlotId));
  return fields;
}

// Has the same keys as `AbilityProbability`. An object that also carries `_slotId` has no member
// here to receive it.
const Json::Fields<DemonData>& DemonData::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<DemonData>(Abilities::AbilityProbability::JsonFields());
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement

namespace TW::RH::CoreLogic::BattleLogic {

// `LifesCount` and `HeathRegeneration` are spelled this way in both key and member. Correcting a
// member name is harmless to the data, but changing the string is a format change.
const Json::Fields<PlayerState>& PlayerState::JsonFields() {
  using namespace Json;
  using S = PlayerState;
  static const auto fields = MakeFields<S>(
      Field("LifesCount", &S::LifesCount), Field("Health", &S::Health), Field("IsRising", &S::IsRising),
      Field("HealthBonus", &S::HealthBonus), Field("HeathRegeneration", &S::HeathRegeneration),
      Field("DamageReduce", &S::DamageReduce), Field("DamageBonus", &S::DamageBonus),
      Field("HeadShotChance", &S::HeadShotChance), Field("MoveSpeed", &S::MoveSpeed));
  return fields;
}

// These snake_case keys belong to the settings of a resurrection; what has been used so far is
// kept apart, in `ResurrectionManagerState`.
const Json::Fields<ResurrectionData>& ResurrectionData::JsonFields() {
  using namespace Json;
  using D = ResurrectionData;
  static const auto fields =
      MakeFields<D>(Field("decision_time", &D::DecisionTime), Field("hard_price", &D::HardPrice),
                    Field("ad_views_per_day", &D::AdViewsPerDay));
  return fields;
}

// `AdViews` here is the running value, while the limit `ad_views_per_day` is read by
// `ResurrectionData`.
const Json::Fields<ResurrectionManagerState>& ResurrectionManagerState::JsonFields() {
  using namespace Json;
  using S = ResurrectionManagerState;
  static const auto fields =
      MakeFields<S>(Field("AdViews", &S::AdViews), Field("IsFirstResurrection", &S::IsFirstResurrection));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {

// Both enums are converted by number, so the numeric values of `UpgradeType` and `CurrencyType`
// are part of the data format. Inserting an enumerator ahead of others without explicit values
// would shift the meaning of existing rows.
const Json::Fields<StatsData>& StatsData::JsonFields() {
  using namespace Json;
  using D = StatsData;
  static const auto fields = Extend<D>(
      Common::Data::Entity::JsonFields(), Field("upgrade_type", &D::Type, EnumByNumber<UpgradeType>()),
      Field("name", &D::Name), Field("description", &D::Description), Field("format", &D::Format),
      Field("currencyType", &D::Currency, EnumByNumber<Currency::CurrencyType>()));
  return fields;
}

// `upgrade_type` uses the same numeric conversion as in `StatsData`, so a row of either list names
// its type by the same number. Change the two converters together.
const Json::Fields<UpgradeData>& UpgradeData::JsonFields() {
  using namespace Json;
  using D = UpgradeData;
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(),
                Field("upgrade_type", &D::Type, EnumByNumber<UpgradeType>()), Field("level", &D::Level),
                Field("value", &D::Value), Field("cost", &D::Cost), Field("hero_level", &D::HeroLevel));
  return fields;
}

// The JSON holds two separate lists, which are read into the row members `upgradeRows_` and
// `statsRows_`. The keys carry no hint of the `Rows` in the member names.
const Json::Fields<UpgradeStatsDataContainer>& UpgradeStatsDataContainer::JsonFields() {
  using namespace Json;
  using C = UpgradeStatsDataContainer;
  static const auto fields =
      MakeFields<C>(Field("upgradeData", &C::upgradeRows_), Field("statsData", &C::statsRows_));
  return fields;
}

// The map's keys are enum names here, not numbers as in the two row types above, and its values
// are 32-bit integers. Renaming an `UpgradeType` enumerator therefore affects this state, while
// renumbering one affects the rows.
const Json::Fields<UpgradeStatsState>& UpgradeStatsState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<UpgradeStatsState>(Field(
      "StatsLevel", &UpgradeStatsState::StatsLevel, MapOf(EnumByName<UpgradeType>(), Converter<int32_t>{})));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats
