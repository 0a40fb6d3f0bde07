/*
 * Reads the shared definition tables from JSON and gives access to them through a record that
 * holds them behind a pointer. Some keys are read straight into their tables; others land in
 * temporary row lists, which `AfterJsonRead` turns into lookup tables and then drops, so those
 * tables are ready only after that step. The field list of `CommonData` forwards to the one of its
 * `Tables`, and the accessors at the end return references into the same object.
 */
#include "CoreLogic/Defaults/Data/CommonData.h"

#include <memory>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Assembly/CommonDataTables.h"

namespace TW::RH::CoreLogic::Defaults::Data {

using Json::Fields;
using Json::FieldView;
using Json::FieldVisitor;
using Json::JsonReadError;
using Json::JsonWriter;
using Json::ReadOptions;
using Json::ViewThrough;
using namespace BattleLogic::Abilities;

const Fields<CommonData::Tables>& CommonData::Tables::JsonFields() {
  using namespace Json;
  using C = Tables;
  // Continues the list of `CommonTablesFront`. A key bound to a member ending in an underscore,
  // such as `randomItems`, fills raw rows that `AfterJsonRead` must still index.
  static const auto fields = Extend<C>(
      CommonTablesFront::JsonFields(), Field("talents", &C::Talents),
      Field("talentsProgression", &C::TalentsProgression),
      Field("timerRewardSettings", &C::TimerRewardSettings), Field("timeReward", &C::TimeReward),
      Field("energy", &C::Energy), Field("rateUsData", &C::RateUsData),
      Field("fortuneTeller", &C::FortuneTeller), Field("randomItems", &C::randomItemRows_),
      Field("currencyData", &C::CurrencyData), Field("rouletteRewardData", &C::RouletteRewardData),
      Field("rouletteCommonData", &C::RouletteCommonData), Field("pushPriorities", &C::PushPriorities),
      Field("achievementDatas", &C::AchievementDatas),
      Field("advertisingCommonData", &C::AdvertisingCommonData),
      Field("linearQuestDatas", &C::LinearQuestDatas), Field("unlockUIButtons", &C::UnlockUIButtons),
      Field("urlData", &C::UrlData), Field("abTestingData", &C::abTestingRows_),
      Field("mobsTagsData", &C::MobsTagsData), Field("taroUpgradeData", &C::TaroUpgradeData));
  return fields;
}

void CommonData::Tables::AfterJsonRead() {
  ShopSpawnsCommon = BuildOrderedById(shopSpawnRows_, "shopSpawnsData");
  Enemies = BuildById(enemyRows_, "enemies");
  ActiveEffects = BuildById(activeEffectRows_, "activeEffects");
  Equipment = BuildById(equipmentRows_, "equipment");
  Materials = BuildById(materialRows_, "materials");
  RandomItems = BuildById(randomItemRows_, "randomItems");
  AbTestingData = BuildById(abTestingRows_, "abTestingData");
  // Stats are keyed by the stat each row describes, not by a row id.
  Stats = BuildByKey<Stats::Stat>(
      statRows_, "stats", [](const Stats::StatData& row) { return row.Stat; }, false);

  // The abilities table is required. The effects table may be missing only while there are no
  // abilities, which is why its check sits inside the loop below.
  if (!abilityRows_) throw JsonReadError("the table is missing", "commonAbilities");
  // Emptied first so that a second read into the same record does not append to the rows of the
  // first.
  CommonAbilitiesEffects.clear();
  if (effectRows_) {
    for (const auto& row : *effectRows_) {
      if (!row) throw JsonReadError("a row is null", "effects");
      // Copied once into a shared constant object; the ability entries below point to this same
      // object instead of copying it again.
      CommonAbilitiesEffects.push_back(std::make_shared<const AbilityEffectData>(*row));
    }
  }
  Abilities.clear();
  for (const auto& row : *abilityRows_) {
    if (!row) throw JsonReadError("a row is null", "commonAbilities");
    if (!effectRows_) throw JsonReadError("the table is missing", "effects");
    std::vector<std::shared_ptr<const AbilityEffectData>> effects;
    // Scans all effects for each ability and keeps their order: with effects for A, B, A, ability
    // A gets the first and third. An ability without effects gets an empty list, and an effect
    // whose ability does not exist stays in `CommonAbilitiesEffects` without an error.
    for (const auto& effect : CommonAbilitiesEffects) {
      if (effect->AbilityId == row->ID()) effects.push_back(effect);
    }
    Abilities.emplace_back(std::make_shared<const AbilityCommonData>(*row), std::move(effects));
  }

  // The raw rows are released only now, after the loops above have finished reading them.
  abilityRows_.reset();
  effectRows_.reset();
  statRows_.reset();
  shopSpawnRows_.reset();
  enemyRows_.reset();
  activeEffectRows_.reset();
  equipmentRows_.reset();
  materialRows_.reset();
  randomItemRows_.reset();
  abTestingRows_.reset();
}

// The tables exist from construction on, so the accessors and the field list dereference the
// pointer without a null check.
CommonData::CommonData() : tables_(std::make_unique<Tables>()) {}

// Defined here because deleting the tables needs their complete type, which this file includes.
CommonData::~CommonData() = default;

// The tables' list seen as CommonData's: each call goes to the tables the record holds.
class CommonData::TableFields final : public Fields<CommonData> {
 public:
  // Passes the tables themselves, so the JSON has their keys at its top level and shows no sign of
  // the pointer in between.
  void Write(JsonWriter& w, const CommonData& value) const override {
    Tables::JsonFields().Write(w, *value.tables_);
  }
  void WriteMembers(JsonWriter& w, const CommonData& value) const override {
    Tables::JsonFields().WriteMembers(w, *value.tables_);
  }
  void Read(const nlohmann::json& json, CommonData& value, const ReadOptions& options) const override {
    Tables::JsonFields().Read(json, *value.tables_, options);
  }
  // The ordered JSON type keeps keys in the order of insertion while the plain one sorts them;
  // they are distinct types, so each read needs both overloads.
  void Read(const nlohmann::ordered_json& json, CommonData& value,
            const ReadOptions& options) const override {
    Tables::JsonFields().Read(json, *value.tables_, options);
  }
  void ReadMembers(const nlohmann::json& json, CommonData& value, const ReadOptions& options) const override {
    Tables::JsonFields().ReadMembers(json, *value.tables_, options);
  }
  void ReadMembers(const nlohmann::ordered_json& json, CommonData& value,
                   const ReadOptions& options) const override {
    Tables::JsonFields().ReadMembers(json, *value.tables_, options);
  }
  void ForEachField(FieldVisitor<CommonData>& visitor) const override {
    for (const auto& view : tableViews_) {
      // The lambda returns by reference, so a visitor reaches the record's own tables and not a
      // copy. Being generic, it takes both constant and mutable records.
      visitor.Visit(ViewThrough<CommonData>(
          view, [](auto& data) -> auto& { return *data.tables_; }));
    }
  }
  [[nodiscard]] size_t Count() const override { return Tables::JsonFields().Count(); }

 private:
  // The tables' views, which this list's views point into.
  std::vector<FieldView<Tables>> tableViews_ = Json::AllViews(Tables::JsonFields());
};

const Fields<CommonData>& CommonData::JsonFields() {
  // One static object for the whole program: the views handed to visitors point into its
  // `tableViews_`, so they must not outlive it.
  static const TableFields fields;
  return fields;
}

// Equipment is searched before materials, so an id found in both gives the equipment's icon.
bool CommonData::TryGetItemIconKey(const std::string& itemId, std::string& iconKey) const {
  if (const auto it = tables_->Equipment.find(itemId); it != tables_->Equipment.end()) {
    iconKey = it->second.Icon();
    return true;
  }
  if (const auto it = tables_->Materials.find(itemId); it != tables_->Materials.end()) {
    iconKey = it->second.Icon();
    return true;
  }
  // On a miss the caller's string is emptied, so a key left from an earlier lookup cannot be taken
  // for this item's.
  iconKey.clear();
  return false;
}

// Each table's two accessors, over the member of the same name.
#define RH_TABLE_ACCESSORS(Name)                                       \
  const decltype(CommonData::Tables::Name)& CommonData::Name() const { \
    return tables_->Name;                                              \
  }                                                                    \
  decltype(CommonData::Tables::Name)& CommonData::Name() {             \
    return tables_->Name;                                              \
  }

// Each line needs a member of that name in `Tables` and two matching declarations in `CommonData`.
// The mutable version gives the stored table itself, so a change made through it is seen by every
// later reader of this record.
RH_TABLE_ACCESSORS(Abilities)
RH_TABLE_ACCESSORS(CommonAbilitiesEffects)
RH_TABLE_ACCESSORS(Stats)
RH_TABLE_ACCESSORS(ShopSpawnsCommon)
RH_TABLE_ACCESSORS(Enemies)
RH_TABLE_ACCESSORS(ActiveEffects)
RH_TABLE_ACCESSORS(Equipment)
RH_TABLE_ACCESSORS(Materials)
RH_TABLE_ACCESSORS(RandomItems)
RH_TABLE_ACCESSORS(AbTestingData)
RH_TABLE_ACCESSORS(AdvertisingData)
RH_TABLE_ACCESSORS(StageColor)
RH_TABLE_ACCESSORS(ProVersion)
RH_TABLE_ACCESSORS(ReturnRewardData)
RH_TABLE_ACCESSORS(RestorablePacksData)
RH_TABLE_ACCESSORS(EngineerData)
RH_TABLE_ACCESSORS(LootData)
RH_TABLE_ACCESSORS(BattleRewardsData)
RH_TABLE_ACCESSORS(AccountProgression)
RH_TABLE_ACCESSORS(EquipmentUpgrade)
RH_TABLE_ACCESSORS(EquipmentProgression)
RH_TABLE_ACCESSORS(Fusion)
RH_TABLE_ACCESSORS(ResurrectionData)
RH_TABLE_ACCESSORS(Talents)
RH_TABLE_ACCESSORS(TalentsProgression)
RH_TABLE_ACCESSORS(TimerRewardSettings)
RH_TABLE_ACCESSORS(TimeReward)
RH_TABLE_ACCESSORS(Energy)
RH_TABLE_ACCESSORS(RateUsData)
RH_TABLE_ACCESSORS(FortuneTeller)
RH_TABLE_ACCESSORS(CurrencyData)
RH_TABLE_ACCESSORS(RouletteRewardData)
RH_TABLE_ACCESSORS(RouletteCommonData)
RH_TABLE_ACCESSORS(PushPriorities)
RH_TABLE_ACCESSORS(AchievementDatas)
RH_TABLE_ACCESSORS(AdvertisingCommonData)
RH_TABLE_ACCESSORS(LinearQuestDatas)
RH_TABLE_ACCESSORS(UnlockUIButtons)
RH_TABLE_ACCESSORS(UrlData)
RH_TABLE_ACCESSORS(MobsTagsData)
RH_TABLE_ACCESSORS(TaroUpgradeData)

#undef RH_TABLE_ACCESSORS

}  // namespace TW::RH::CoreLogic::Defaults::Data
