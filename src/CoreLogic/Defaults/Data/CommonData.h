// The common tables of the definitions document: 41 tables, each stored as a list in document order, a
// lookup by id (later rows win), a lookup by stat (two rows with one stat fail) or a single record.
// Read-only once read. The row types are only declared here and the tables live in
// Assembly/CommonData.cpp, so a file that reads one table includes only that table's row header.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic {
namespace ABTesting {
// The row types stay incomplete here, which is enough to name them in the accessors' return types.
// A caller that reads a row's members, or loops over a table, needs the header that defines the
// row.
struct ABTestingData;
}
namespace Account {
struct AccountProgressionData;
}
namespace Achievements {
struct AchievementData;
}
namespace Advertisement {
struct AdvertisingCommonData;
struct AdvertisingOptionsData;
}  // namespace Advertisement
namespace BattleLogic {
struct BattleRewardsData;
struct EngineerData;
struct MobsTagsData;
struct ResurrectionData;
}  // namespace BattleLogic
namespace BattleLogic::Abilities {
class AbilityData;
struct AbilityEffectData;
}  // namespace BattleLogic::Abilities
namespace BattleLogic::ActiveEffects {
struct ActiveEffectData;
}
namespace BattleLogic::Enemies {
struct EnemyCommonData;
}
namespace Currency {
struct CurrencyData;
}
namespace Energy {
struct EnergyData;
}
namespace Equipment {
struct EquipmentData;
struct EquipmentProgressionData;
struct EquipmentUpgradeData;
}  // namespace Equipment
namespace FortuneTeller {
struct FortuneTellerData;
}
namespace Fusion {
struct FusionData;
}
namespace Items {
struct MaterialData;
struct RandomItemsData;
}  // namespace Items
namespace LinearQuests::Data {
struct LinearQuestData;
}
namespace Loot {
struct LootCommonData;
}
namespace Meta::TimeReward {
struct TimeRewardData;
struct TimeRewardSettingsData;
}  // namespace Meta::TimeReward
namespace ProVersion {
struct ProVersionData;
}
namespace PushNotifications {
struct PushPriority;
}
namespace RateUs::Data {
struct RateUsData;
}
namespace RestorableRewards {
struct RestorablePackData;
}
namespace ReturnReward {
struct ReturnRewardData;
}
namespace Roulette {
struct RouletteCommonData;
struct RouletteRewardData;
}  // namespace Roulette
namespace ShopSpawn::Data {
struct ShopSpawnCommonData;
}
namespace StageColor::Data {
class StageColorData;
}
namespace Stats {
// The fixed underlying type lets the enum be used by value and as a map key without its
// enumerators. The definition has to repeat int32_t, or the two declarations conflict.
enum class Stat : int32_t;
struct StatData;
}  // namespace Stats
namespace Talents {
struct TalentCommonData;
struct TalentProgressionData;
}  // namespace Talents
namespace UI {
struct UnlockUIButtonsData;
struct UrlData;
}  // namespace UI
}  // namespace TW::RH::CoreLogic

namespace TW::RH::ScenicLogic::TaroCards {
// The one row type that comes from outside CoreLogic; declaring it avoids an include of
// ScenicLogic in this header.
struct TaroUpgradeData;
}  // namespace TW::RH::ScenicLogic::TaroCards

namespace TW::RH::CoreLogic::Defaults::Data {

// Owns the tables behind one pointer and hands out references into them, so a reference is valid
// only while this object lives. Each table has a const accessor and a writable one, and the
// constness of the object picks between them. DefsManager holds a pointer to const, so code that
// comes through it gets the read-only set.
class CommonData : public IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::CommonData;
  // Naming the map type does not instantiate it, so Row may still be incomplete in the accessors
  // below.
  template <class Row>
  using TableById = std::unordered_map<std::string, Row>;

  // Defined where Tables is complete, because constructing the unique_ptr member can also need its
  // deleter.
  CommonData();
  // Deleting Tables needs its full definition, so a destructor defaulted here would not compile in
  // files that see only this header. It overrides the virtual one in IDefinition, so deleting
  // through that base releases the tables too.
  ~CommonData() override;
  // With copying deleted and no move declared, an existing object can be neither copied nor moved;
  // share it by pointer.
  CommonData(const CommonData&) = delete;
  CommonData& operator=(const CommonData&) = delete;

  // Whether the id names an equipment row (first) or a material row, and that row's icon key.
  [[nodiscard]] bool TryGetItemIconKey(const std::string& itemId, std::string& iconKey) const;

  // Each table as read; the writable ones are for building a document in code. Abilities hold one entry
  // per ability row, in document order, each with the effect rows whose ability id equals its id;
  // CommonAbilitiesEffects every effect row, unfiltered; ShopSpawnsCommon is in the order of each id's
  // first row, which the merchant spots are listed and looked up in. The optional ones are absent when
  // the document has none.
  [[nodiscard]] const std::vector<BattleLogic::Abilities::AbilityData>& Abilities() const;
  // Growing this vector can move its entries, so do not keep a reference to one across an
  // insertion. Each ability is built with its own effect list, so a row added to
  // CommonAbilitiesEffects() later does not reach it.
  std::vector<BattleLogic::Abilities::AbilityData>& Abilities();
  // The pointers are shared with the abilities: an effect row is one const object, held both here
  // and by the ability it belongs to. Rows whose ability id matches no ability appear only here.
  [[nodiscard]] const std::vector<std::shared_ptr<const BattleLogic::Abilities::AbilityEffectData>>&
  CommonAbilitiesEffects() const;
  std::vector<std::shared_ptr<const BattleLogic::Abilities::AbilityEffectData>>& CommonAbilitiesEffects();
  [[nodiscard]] const std::unordered_map<Stats::Stat, Stats::StatData>& Stats() const;
  // On the writable map operator[] adds a row when the stat is absent, so use find to test for
  // presence.
  std::unordered_map<Stats::Stat, Stats::StatData>& Stats();
  // A repeated id keeps its first place but takes the later row: rows a, b, a give a with the
  // third row's values, then b.
  [[nodiscard]] const OrderedMap<std::string, ShopSpawn::Data::ShopSpawnCommonData>& ShopSpawnsCommon() const;
  OrderedMap<std::string, ShopSpawn::Data::ShopSpawnCommonData>& ShopSpawnsCommon();
  // The table has to be in the document, as with the other id tables, so after a read an empty map
  // means it had no rows.
  [[nodiscard]] const TableById<BattleLogic::Enemies::EnemyCommonData>& Enemies() const;
  TableById<BattleLogic::Enemies::EnemyCommonData>& Enemies();
  [[nodiscard]] const TableById<BattleLogic::ActiveEffects::ActiveEffectData>& ActiveEffects() const;
  TableById<BattleLogic::ActiveEffects::ActiveEffectData>& ActiveEffects();
  [[nodiscard]] const TableById<CoreLogic::Equipment::EquipmentData>& Equipment() const;
  TableById<CoreLogic::Equipment::EquipmentData>& Equipment();
  [[nodiscard]] const TableById<Items::MaterialData>& Materials() const;
  TableById<Items::MaterialData>& Materials();
  [[nodiscard]] const TableById<Items::RandomItemsData>& RandomItems() const;
  TableById<Items::RandomItemsData>& RandomItems();
  [[nodiscard]] const TableById<ABTesting::ABTestingData>& AbTestingData() const;
  TableById<ABTesting::ABTestingData>& AbTestingData();
  // Test for a value before using * or ->, which are undefined behaviour on an empty optional;
  // value() throws instead.
  [[nodiscard]] const std::optional<Advertisement::AdvertisingOptionsData>& AdvertisingData() const;
  std::optional<Advertisement::AdvertisingOptionsData>& AdvertisingData();
  // An optional list has two ways to hold nothing, no value and a value of size 0, so check for
  // the value first and then loop.
  [[nodiscard]] const std::optional<std::vector<::TW::RH::CoreLogic::StageColor::Data::StageColorData>>&
  StageColor() const;
  std::optional<std::vector<::TW::RH::CoreLogic::StageColor::Data::StageColorData>>& StageColor();
  [[nodiscard]] const std::optional<std::vector<CoreLogic::ProVersion::ProVersionData>>& ProVersion() const;
  std::optional<std::vector<CoreLogic::ProVersion::ProVersionData>>& ProVersion();
  [[nodiscard]] const std::optional<std::vector<ReturnReward::ReturnRewardData>>& ReturnRewardData() const;
  std::optional<std::vector<ReturnReward::ReturnRewardData>>& ReturnRewardData();
  [[nodiscard]] const std::optional<std::vector<RestorableRewards::RestorablePackData>>& RestorablePacksData()
      const;
  std::optional<std::vector<RestorableRewards::RestorablePackData>>& RestorablePacksData();
  // Inside this class the bare name EngineerData means the method, so the type is written with its
  // namespace. The same goes for the other accessors that share their row type's name.
  [[nodiscard]] const std::optional<BattleLogic::EngineerData>& EngineerData() const;
  std::optional<BattleLogic::EngineerData>& EngineerData();
  [[nodiscard]] const std::optional<Loot::LootCommonData>& LootData() const;
  std::optional<Loot::LootCommonData>& LootData();
  [[nodiscard]] const std::optional<BattleLogic::BattleRewardsData>& BattleRewardsData() const;
  std::optional<BattleLogic::BattleRewardsData>& BattleRewardsData();
  [[nodiscard]] const std::optional<std::vector<Account::AccountProgressionData>>& AccountProgression() const;
  std::optional<std::vector<Account::AccountProgressionData>>& AccountProgression();
  [[nodiscard]] const std::optional<std::vector<CoreLogic::Equipment::EquipmentUpgradeData>>&
  EquipmentUpgrade() const;
  std::optional<std::vector<CoreLogic::Equipment::EquipmentUpgradeData>>& EquipmentUpgrade();
  [[nodiscard]] const std::optional<std::vector<CoreLogic::Equipment::EquipmentProgressionData>>&
  EquipmentProgression() const;
  std::optional<std::vector<CoreLogic::Equipment::EquipmentProgressionData>>& EquipmentProgression();
  [[nodiscard]] const std::optional<std::vector<CoreLogic::Fusion::FusionData>>& Fusion() const;
  std::optional<std::vector<CoreLogic::Fusion::FusionData>>& Fusion();
  [[nodiscard]] const std::optional<BattleLogic::ResurrectionData>& ResurrectionData() const;
  std::optional<BattleLogic::ResurrectionData>& ResurrectionData();
  [[nodiscard]] const std::optional<std::vector<CoreLogic::Talents::TalentCommonData>>& Talents() const;
  std::optional<std::vector<CoreLogic::Talents::TalentCommonData>>& Talents();
  [[nodiscard]] const std::optional<std::vector<CoreLogic::Talents::TalentProgressionData>>&
  TalentsProgression() const;
  std::optional<std::vector<CoreLogic::Talents::TalentProgressionData>>& TalentsProgression();
  // Settings and reward rows come from separate keys, timerRewardSettings and timeReward, and each
  // is its own optional, so test both before combining them.
  [[nodiscard]] const std::optional<Meta::TimeReward::TimeRewardSettingsData>& TimerRewardSettings() const;
  std::optional<Meta::TimeReward::TimeRewardSettingsData>& TimerRewardSettings();
  [[nodiscard]] const std::optional<std::vector<Meta::TimeReward::TimeRewardData>>& TimeReward() const;
  std::optional<std::vector<Meta::TimeReward::TimeRewardData>>& TimeReward();
  [[nodiscard]] const std::optional<CoreLogic::Energy::EnergyData>& Energy() const;
  std::optional<CoreLogic::Energy::EnergyData>& Energy();
  [[nodiscard]] const std::optional<RateUs::Data::RateUsData>& RateUsData() const;
  std::optional<RateUs::Data::RateUsData>& RateUsData();
  [[nodiscard]] const std::optional<CoreLogic::FortuneTeller::FortuneTellerData>& FortuneTeller() const;
  std::optional<CoreLogic::FortuneTeller::FortuneTellerData>& FortuneTeller();
  [[nodiscard]] const std::optional<Currency::CurrencyData>& CurrencyData() const;
  std::optional<Currency::CurrencyData>& CurrencyData();
  [[nodiscard]] const std::optional<std::vector<Roulette::RouletteRewardData>>& RouletteRewardData() const;
  std::optional<std::vector<Roulette::RouletteRewardData>>& RouletteRewardData();
  [[nodiscard]] const std::optional<Roulette::RouletteCommonData>& RouletteCommonData() const;
  std::optional<Roulette::RouletteCommonData>& RouletteCommonData();
  [[nodiscard]] const std::optional<std::vector<PushNotifications::PushPriority>>& PushPriorities() const;
  std::optional<std::vector<PushNotifications::PushPriority>>& PushPriorities();
  [[nodiscard]] const std::optional<std::vector<Achievements::AchievementData>>& AchievementDatas() const;
  std::optional<std::vector<Achievements::AchievementData>>& AchievementDatas();
  // Read from its own key, advertisingCommonData, and not a part of AdvertisingData(), which comes
  // from advertisingData.
  [[nodiscard]] const std::optional<Advertisement::AdvertisingCommonData>& AdvertisingCommonData() const;
  std::optional<Advertisement::AdvertisingCommonData>& AdvertisingCommonData();
  [[nodiscard]] const std::optional<std::vector<LinearQuests::Data::LinearQuestData>>& LinearQuestDatas()
      const;
  std::optional<std::vector<LinearQuests::Data::LinearQuestData>>& LinearQuestDatas();
  [[nodiscard]] const std::optional<std::vector<UI::UnlockUIButtonsData>>& UnlockUIButtons() const;
  std::optional<std::vector<UI::UnlockUIButtonsData>>& UnlockUIButtons();
  [[nodiscard]] const std::optional<std::vector<UI::UrlData>>& UrlData() const;
  std::optional<std::vector<UI::UrlData>>& UrlData();
  [[nodiscard]] const std::optional<std::vector<BattleLogic::MobsTagsData>>& MobsTagsData() const;
  std::optional<std::vector<BattleLogic::MobsTagsData>>& MobsTagsData();
  [[nodiscard]] const std::optional<std::vector<ScenicLogic::TaroCards::TaroUpgradeData>>& TaroUpgradeData()
      const;
  std::optional<std::vector<ScenicLogic::TaroCards::TaroUpgradeData>>& TaroUpgradeData();
  // Reads and writes as the tables. Keys: CoreLogic/Assembly/CommonData.cpp
  static const Json::Fields<CommonData>& JsonFields();

 private:
  // Only declared here, so a change to how a table is stored leaves this class's layout alone and
  // does not recompile the files that include it.
  struct Tables;
  // Nested, so it can reach the private Tables and tables_, which a free helper could not name.
  class TableFields;
  // A const method sees a const pointer but a writable Tables, so the compiler does not enforce
  // read-only access behind it; the const accessors do that through their return types.
  std::unique_ptr<Tables> tables_;
};

}  // namespace TW::RH::CoreLogic::Defaults::Data
