// The definitions' common tables as CommonData holds them: the rows as the document gives them, the lookups
// built from them once read. Private to the assembly: CommonData's callers see only its accessors.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/ABTesting/ABTestingData.h"
#include "CoreLogic/Account/AccountProgressionData.h"
#include "CoreLogic/Achievements/AchievementData.h"
#include "CoreLogic/Advertisement/AdvertisingCommonData.h"
#include "CoreLogic/Advertisement/AdvertisingOptionsData.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectData.h"
#include "CoreLogic/BattleLogic/BattleRewardsData.h"
#include "CoreLogic/BattleLogic/Enemies/EnemyCommonData.h"
#include "CoreLogic/BattleLogic/EngineerData.h"
#include "CoreLogic/BattleLogic/MobsTagsData.h"
#include "CoreLogic/BattleLogic/ResurrectionData.h"
#include "CoreLogic/Currency/CurrencyData.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Energy/EnergyData.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentProgressionData.h"
#include "CoreLogic/Equipment/EquipmentUpgradeData.h"
#include "CoreLogic/FortuneTeller/FortuneTellerData.h"
#include "CoreLogic/Fusion/FusionData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Items/RandomItemsData.h"
#include "CoreLogic/LinearQuests/Data/LinearQuestData.h"
#include "CoreLogic/Loot/LootCommonData.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardData.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardSettingsData.h"
#include "CoreLogic/ProVersion/ProVersionData.h"
#include "CoreLogic/PushNotifications/PushPriority.h"
#include "CoreLogic/RateUs/Data/RateUsData.h"
#include "CoreLogic/RestorableRewards/RestorablePackData.h"
#include "CoreLogic/ReturnReward/ReturnRewardData.h"
#include "CoreLogic/Roulette/RouletteCommonData.h"
#include "CoreLogic/Roulette/RouletteRewardData.h"
#include "CoreLogic/ShopSpawn/Data/ShopSpawnCommonData.h"
#include "CoreLogic/StageColor/Data/StageColorData.h"
#include "CoreLogic/Stats/StatData.h"
#include "CoreLogic/Talents/TalentCommonData.h"
#include "CoreLogic/Talents/TalentProgressionData.h"
#include "CoreLogic/TaroCards/TaroUpgradeData.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"
#include "CoreLogic/UI/UrlData.h"

namespace TW::RH::CoreLogic::Defaults::Data {

// The document's first 21 keys with their members: a list of their own, made in another source than the
// rest, so that the two halves of the tables' list compile side by side.
struct CommonTablesFront {
  // An empty optional differs from a record that holds default values. Test it before
  // dereferencing: reading through an empty one is undefined behaviour.
  std::optional<Advertisement::AdvertisingOptionsData> AdvertisingData;
  // With an optional around a list there are two ways to have no rows: no value at all, or a value
  // with zero elements. Code that walks the rows has to allow for both.
  std::optional<std::vector<::TW::RH::CoreLogic::StageColor::Data::StageColorData>> StageColor;
  std::optional<std::vector<CoreLogic::ProVersion::ProVersionData>> ProVersion;
  std::optional<std::vector<ReturnReward::ReturnRewardData>> ReturnRewardData;
  std::optional<std::vector<RestorableRewards::RestorablePackData>> RestorablePacksData;
  std::optional<BattleLogic::EngineerData> EngineerData;
  std::optional<Loot::LootCommonData> LootData;
  std::optional<BattleLogic::BattleRewardsData> BattleRewardsData;
  std::optional<std::vector<Account::AccountProgressionData>> AccountProgression;
  std::optional<std::vector<CoreLogic::Equipment::EquipmentUpgradeData>> EquipmentUpgrade;
  std::optional<std::vector<CoreLogic::Equipment::EquipmentProgressionData>> EquipmentProgression;
  std::optional<std::vector<CoreLogic::Fusion::FusionData>> Fusion;
  std::optional<BattleLogic::ResurrectionData> ResurrectionData;

  // The pointers to members in this list name the base struct, yet they apply to a
  // CommonData::Tables object as well, because Tables derives publicly from it.
  static const Json::Fields<CommonTablesFront>& JsonFields();

  // Rows as read, turned into the tables' lookups by CommonData::Tables::AfterJsonRead and then released.
  RowList<BattleLogic::Abilities::AbilityCommonData> abilityRows_;
  // Filled from the key "effects". The built side, CommonAbilitiesEffects, holds the same row type
  // behind shared pointers.
  RowList<BattleLogic::Abilities::AbilityEffectData> effectRows_;
  // Filled from the key "stats"; Tables::Stats is the lookup to use once AfterJsonRead has run, as
  // this list is empty again by then.
  RowList<Stats::StatData> statRows_;
  // Filled from "shopSpawnsData" and served afterwards by Tables::ShopSpawnsCommon, keyed by a
  // string.
  RowList<CoreLogic::ShopSpawn::Data::ShopSpawnCommonData> shopSpawnRows_;
  RowList<BattleLogic::Enemies::EnemyCommonData> enemyRows_;
  RowList<BattleLogic::ActiveEffects::ActiveEffectData> activeEffectRows_;
  RowList<CoreLogic::Equipment::EquipmentData> equipmentRows_;
  RowList<Items::MaterialData> materialRows_;
};

// Inherits the front half, so one object holds both the rows and the lookups and AfterJsonRead can
// reach the base's row lists directly. The struct is nested in CommonData but defined here, so
// code that creates, destroys or looks inside it needs this header for the complete type.
struct CommonData::Tables : CommonTablesFront {
  // Built, not copied: the rows read are AbilityCommonData, while these elements are AbilityData,
  // so an ability exists only after AfterJsonRead.
  std::vector<BattleLogic::Abilities::AbilityData> Abilities;
  // Shared ownership lets a holder keep an effect beyond the life of this list, and the const
  // element type stops it from changing an effect that others see.
  std::vector<std::shared_ptr<const BattleLogic::Abilities::AbilityEffectData>> CommonAbilitiesEffects;
  // Holds at most one row for a stat. The iteration order of an unordered map is unspecified, so
  // take nothing about the document's order from it.
  std::unordered_map<Stats::Stat, Stats::StatData> Stats;
  OrderedMap<std::string, ShopSpawn::Data::ShopSpawnCommonData> ShopSpawnsCommon;
  // The place to find an enemy after reading, since enemyRows_ is released once this is built. The
  // same holds for the active effects, equipment and materials below, whose rows also sit in the
  // front struct.
  TableById<BattleLogic::Enemies::EnemyCommonData> Enemies;
  TableById<BattleLogic::ActiveEffects::ActiveEffectData> ActiveEffects;
  TableById<CoreLogic::Equipment::EquipmentData> Equipment;
  TableById<Items::MaterialData> Materials;
  // Unlike the tables above, this one and AbTestingData take their rows from lists declared in
  // this struct, not in the base.
  TableById<Items::RandomItemsData> RandomItems;
  TableById<ABTesting::ABTestingData> AbTestingData;
  // From here to the last table the members are optionals without a row list beside them, so test
  // each for a value before use.
  std::optional<std::vector<CoreLogic::Talents::TalentCommonData>> Talents;
  std::optional<std::vector<CoreLogic::Talents::TalentProgressionData>> TalentsProgression;
  std::optional<Meta::TimeReward::TimeRewardSettingsData> TimerRewardSettings;
  std::optional<std::vector<Meta::TimeReward::TimeRewardData>> TimeReward;
  std::optional<CoreLogic::Energy::EnergyData> Energy;
  std::optional<RateUs::Data::RateUsData> RateUsData;
  std::optional<CoreLogic::FortuneTeller::FortuneTellerData> FortuneTeller;
  std::optional<Currency::CurrencyData> CurrencyData;
  std::optional<std::vector<Roulette::RouletteRewardData>> RouletteRewardData;
  std::optional<Roulette::RouletteCommonData> RouletteCommonData;
  std::optional<std::vector<PushNotifications::PushPriority>> PushPriorities;
  // The list inside is of the type that a DefinitionsValidator::Check overload rewrites in place;
  // that check removes achievements left without a usable rung.
  std::optional<std::vector<Achievements::AchievementData>> AchievementDatas;
  std::optional<Advertisement::AdvertisingCommonData> AdvertisingCommonData;
  std::optional<std::vector<LinearQuests::Data::LinearQuestData>> LinearQuestDatas;
  // DefinitionsValidator::CheckUnlockKey takes a pointer to such a list and treats null like a
  // list without the key.
  std::optional<std::vector<UI::UnlockUIButtonsData>> UnlockUIButtons;
  std::optional<std::vector<UI::UrlData>> UrlData;
  std::optional<std::vector<BattleLogic::MobsTagsData>> MobsTagsData;
  std::optional<std::vector<ScenicLogic::TaroCards::TaroUpgradeData>> TaroUpgradeData;

  // Builds the lookups and the abilities from the rows just read.
  void AfterJsonRead();

  // Hides the base's function of the same name: Tables::JsonFields() gives this list, and the
  // front's has to be asked for as CommonTablesFront::JsonFields().
  static const Json::Fields<Tables>& JsonFields();

  // Rows as read, turned into the lookups by AfterJsonRead and then released. The key "offerSwap" is read
  // by nothing.
  RowList<Items::RandomItemsData> randomItemRows_;
  RowList<CoreLogic::ABTesting::ABTestingData> abTestingRows_;
};

}  // namespace TW::RH::CoreLogic::Defaults::Data
