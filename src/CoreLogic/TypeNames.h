// Every full type name that is data: the names the definitions document carries for its records and the
// names of the managers whose saved records are filed under them. One table, so that a typo shows in
// review and in a test; each type's `kFullTypeName` refers to its line here.
#pragma once

#include <array>
#include <string_view>

namespace TW::RH::CoreLogic::TypeNames {

// ---- definitions records -------------------------------------------------------------------------
inline constexpr std::string_view CommonData = "TW.RH.CoreLogic.Defaults.Data.CommonData";
inline constexpr std::string_view IapDataContainer = "TW.RH.CoreLogic.Data.IapDataContainer";
inline constexpr std::string_view DungeonsDataContainer = "TW.RH.CoreLogic.Data.DungeonsDataContainer";
inline constexpr std::string_view TutorialDefinition = "TamberWorks.TutorialDefinition";
inline constexpr std::string_view SpecialPacksDataContainer =
    "CoreLogic.ShopSpawn.Data.SpecialPacksDataContainer";
inline constexpr std::string_view MergeOfferDataContainer =
    "CoreLogic.MergeOfferModule.Data.MergeOfferDataContainer";
inline constexpr std::string_view AppOpenDataContainer = "CoreLogic.AppOpen.Data.AppOpenDataContainer";
inline constexpr std::string_view AppOpenLoadingData = "CoreLogic.AppOpen.Data.AppOpenLoadingData";
inline constexpr std::string_view AppOpenReopenData = "CoreLogic.AppOpen.Data.AppOpenReopenData";
inline constexpr std::string_view BannersDataContainer =
    "CoreLogic.Advertisement.BannersData.BannersDataContainer";
inline constexpr std::string_view AdaptiveRVCommonData = "CoreLogic.AdaptiveRV.Data.AdaptiveRVCommonData";
inline constexpr std::string_view AdaptiveRVDataContainer =
    "CoreLogic.AdaptiveRV.Data.AdaptiveRVDataContainer";
inline constexpr std::string_view SimpleAdvertisingRewardSettingsData =
    "CoreLogic.AdaptiveRV.Data.SimpleAdvertisingRewardSettingsData";
inline constexpr std::string_view OfferDataContainer = "TW.RH.CoreLogic.Offer.Data.OfferDataContainer";
inline constexpr std::string_view RecurringEventsDataContainer =
    "CoreLogic.RecurringInGameEvents.Data.RecurringEventsDataContainer";
inline constexpr std::string_view LocalQuestsDataContainer =
    "CoreLogic.LocalQuests.Data.LocalQuestsDataContainer";
inline constexpr std::string_view FestivalDataContainer = "CoreLogic.Festivals.Data.FestivalDataContainer";
inline constexpr std::string_view MultiplayerDataContainer =
    "CoreLogic.FakeMultiplayer.Data.MultiplayerDataContainer";
inline constexpr std::string_view DailyRewardsDataContainer =
    "TW.RH.CoreLogic.DailyRewards.Data.DailyRewardsDataContainer";
inline constexpr std::string_view DailyQuestDataContainer =
    "TW.RH.CoreLogic.DailyQuests.Data.DailyQuestDataContainer";
inline constexpr std::string_view BattlePassDataContainer =
    "TW.RH.CoreLogic.BattlePass.BattlePassDataContainer";
inline constexpr std::string_view LocationMapDataContainer = "CoreLogic.LocationMap.LocationMapDataContainer";
inline constexpr std::string_view MobsWavesDataContainer =
    "CoreLogic.GameModes.MobsWave.Data.MobsWavesDataContainer";
inline constexpr std::string_view BreakableObjectsDataContainer =
    "CoreLogic.BreakableObjects.Data.BreakableObjectsDataContainer";
inline constexpr std::string_view MercenaryDataContainer =
    "TW.RH.CoreLogic.Mercenary.Data.MercenaryDataContainer";
inline constexpr std::string_view HeroesData = "TW.RH.CoreLogic.Heroes.Data.HeroesData";
inline constexpr std::string_view SkinsCommonData = "TW.RH.CoreLogic.Heroes.Data.SkinsCommonData";
inline constexpr std::string_view ChaptersData = "TW.RH.CoreLogic.Chapters.ChaptersData";
inline constexpr std::string_view ChaptersCommonData = "TW.RH.CoreLogic.Chapters.ChaptersCommonData";
inline constexpr std::string_view ProgressionData = "TW.RH.CoreLogic.Characters.Data.ProgressionData";
inline constexpr std::string_view UpgradeStatsDataContainer =
    "TW.RH.CoreLogic.BattleLogic.UpgradeStats.UpgradeStatsDataContainer";
inline constexpr std::string_view AnalyticsDataContainer = "CoreLogic.Analytics.Data.AnalyticsDataContainer";

// Every record type that may stand in the definitions document.
inline constexpr std::array kDefinitions = {
    CommonData,
    IapDataContainer,
    DungeonsDataContainer,
    TutorialDefinition,
    SpecialPacksDataContainer,
    MergeOfferDataContainer,
    AppOpenDataContainer,
    AppOpenLoadingData,
    AppOpenReopenData,
    BannersDataContainer,
    AdaptiveRVCommonData,
    AdaptiveRVDataContainer,
    SimpleAdvertisingRewardSettingsData,
    OfferDataContainer,
    RecurringEventsDataContainer,
    LocalQuestsDataContainer,
    FestivalDataContainer,
    MultiplayerDataContainer,
    DailyRewardsDataContainer,
    DailyQuestDataContainer,
    BattlePassDataContainer,
    LocationMapDataContainer,
    MobsWavesDataContainer,
    BreakableObjectsDataContainer,
    MercenaryDataContainer,
    HeroesData,
    SkinsCommonData,
    ChaptersData,
    ChaptersCommonData,
    ProgressionData,
    UpgradeStatsDataContainer,
    AnalyticsDataContainer,
};

// ---- managers whose saved records are filed under their names --------------------------------------
inline constexpr std::string_view QuickSaveManager = "CoreLogic.QuickSave.QuickSaveManager";
inline constexpr std::string_view RateUsManager = "TW.RH.CoreLogic.RateUs.RateUsManager";
inline constexpr std::string_view TimeManager = "TW.RH.CoreLogic.TimeManagement.TimeManager";
inline constexpr std::string_view HapticManager = "CoreLogic.Haptic.HapticManager";
inline constexpr std::string_view LicenseManager = "TW.RH.CoreLogic.License.LicenseManager";
inline constexpr std::string_view QualityManager = "ScenicLogic.Quality.QualityManager";
inline constexpr std::string_view AudioManager = "TW.RH.CoreLogic.Audio.AudioManager";
inline constexpr std::string_view LocalizationManager = "TW.RH.ScenicLogic.Localization.LocalizationManager";
inline constexpr std::string_view ChaptersManager = "TW.RH.CoreLogic.Chapters.ChaptersManager";
inline constexpr std::string_view ChapterSelectionManager =
    "TW.RH.CoreLogic.Chapters.ChapterSelectionManager";
// The shop's; the migration of older saves also reads its record.
inline constexpr std::string_view ShopManager = "TW.RH.CoreLogic.Shop.ShopManager";
// The account's; the migration of older saves also reads its record.
inline constexpr std::string_view AccountManager = "TW.RH.CoreLogic.Account.AccountManager";
// The wallet, the items and the battle session.
inline constexpr std::string_view CurrencyManager = "TW.RH.CoreLogic.Currency.CurrencyManager";
inline constexpr std::string_view FreeResurrectionManager = "TW.RH.CoreLogic.Items.FreeResurrectionManager";
inline constexpr std::string_view DefaultInventoryManager = "TW.RH.CoreLogic.Items.DefaultInventoryManager";
inline constexpr std::string_view InventoryManager = "TW.RH.CoreLogic.Inventory.InventoryManager";
inline constexpr std::string_view BattleManager = "TW.RH.CoreLogic.BattleLogic.BattleManager";
// The loot rolls' daily count.
inline constexpr std::string_view LootSystem = "TW.RH.CoreLogic.Loot.LootSystem";

// The saved memory of the world's enemies: a class of the presentation layer without a namespace, so its
// name has no dot and stays out of the list below, whose names all have one.
inline constexpr std::string_view EnemySpawnStateManager = "EnemySpawnStateManager";

// The worn equipment, the heroes and their skins.
inline constexpr std::string_view EquipmentManager = "TW.RH.CoreLogic.Equipment.EquipmentManager";
inline constexpr std::string_view HeroesManager = "TW.RH.CoreLogic.Heroes.HeroesManager";
inline constexpr std::string_view HeroesSkinsManager = "TW.RH.CoreLogic.Heroes.HeroesSkinsManager";

// The progression: energy, talents, stat upgrades, mercenaries, the camp services and the idle rewards.
inline constexpr std::string_view EnergyManager = "TW.RH.CoreLogic.Energy.EnergyManager";
inline constexpr std::string_view TalentManager = "TW.RH.CoreLogic.Talents.TalentManager";
inline constexpr std::string_view UpgradeStatsManager =
    "TW.RH.CoreLogic.BattleLogic.UpgradeStats.UpgradeStatsManager";
inline constexpr std::string_view MercenaryManager = "TW.RH.CoreLogic.BattleLogic.Mercenary.MercenaryManager";
inline constexpr std::string_view EngineerManager = "TW.RH.CoreLogic.BattleLogic.EngineerManager";
inline constexpr std::string_view FortuneTellerManager = "TW.RH.CoreLogic.FortuneTeller.FortuneTellerManager";
inline constexpr std::string_view RouletteManager = "TW.RH.CoreLogic.Roulette.RouletteManager";
inline constexpr std::string_view TimeRewardManager = "TW.RH.CoreLogic.Meta.TimeReward.TimeRewardManager";
inline constexpr std::string_view StageRewardManager = "TW.RH.CoreLogic.Meta.StageReward.StageRewardManager";
inline constexpr std::string_view ResurrectionManager = "TW.RH.CoreLogic.BattleLogic.ResurrectionManager";
// The player's country, kept for the run only (its record is empty).
inline constexpr std::string_view UserIpManager = "TW.RH.CoreLogic.UserIP.UserIpManager";
// The merchant spots bought in the chapter world.
inline constexpr std::string_view ShopSpawnsManager = "CoreLogic.ShopSpawn.ShopSpawnsManager";

// The lifetime counters and the daily quests.
inline constexpr std::string_view StatisticsManager = "CoreLogic.PlayerStatistics.StatisticsManager";
inline constexpr std::string_view DailyQuestsManager = "TW.RH.CoreLogic.DailyQuests.DailyQuestsManager";
// The permanent achievements and the battle pass.
inline constexpr std::string_view AchievementManager = "CoreLogic.Achievements.AchievementManager";
inline constexpr std::string_view RecurringEventsManager =
    "CoreLogic.RecurringInGameEvents.RecurringEventsManager";
inline constexpr std::string_view FestivalManager = "CoreLogic.Festivals.FestivalManager";
inline constexpr std::string_view FestivalMiniGamesManager = "CoreLogic.Festivals.FestivalMiniGamesManager";
inline constexpr std::string_view BattlePassManager = "TW.RH.CoreLogic.BattlePass.BattlePassManager";

// The breakable objects of the chapter world, broken and standing.
inline constexpr std::string_view BreakableObjectManager =
    "CoreLogic.BreakableObjects.BreakableObjectManager";

// The quest givers of the chapter world and the linear quest line of the battle HUD.
inline constexpr std::string_view LocalQuestsManager = "CoreLogic.LocalQuests.State.LocalQuestsManager";
inline constexpr std::string_view LinearQuestsManager = "CoreLogic.LinearQuests.State.LinearQuestsManager";

// The simulated arena's rating and its fake leaderboard.
inline constexpr std::string_view FakeMultiplayerManager = "CoreLogic.FakeMultiplayer.FakeMultiplayerManager";
inline constexpr std::string_view FakeLeaderboardManager = "CoreLogic.FakeMultiplayer.FakeLeaderboardManager";

// The mob-wave arena's banked level and last result.
inline constexpr std::string_view MobsWavesManager = "CoreLogic.GameModes.MobsWave.MobsWavesManager";

// The dungeons' cooldowns, difficulties and the dungeon the hero is in.
inline constexpr std::string_view DungeonsManager = "CoreLogic.Dungeons.DungeonsManager";

// The tutorial's record: the characters visited and the gates opened in the chapter world.
inline constexpr std::string_view TutorialManager = "TW.RH.ScenicLogic.Tutorial.TutorialManager";

// clang-format off
inline constexpr std::array kStateManagers = {
    QuickSaveManager,        RateUsManager,    TimeManager,         HapticManager,   LicenseManager,
    QualityManager,          AudioManager,     LocalizationManager, CurrencyManager, FreeResurrectionManager,
    DefaultInventoryManager, InventoryManager, BattleManager,       ChaptersManager, ChapterSelectionManager,
    AccountManager, EnergyManager, TalentManager, UpgradeStatsManager, MercenaryManager, EngineerManager,
    FortuneTellerManager, RouletteManager, TimeRewardManager, StageRewardManager, LootSystem,
    EquipmentManager, HeroesManager, HeroesSkinsManager,
    ResurrectionManager, ShopSpawnsManager, StatisticsManager, DailyQuestsManager, UserIpManager,
    TutorialManager, BattlePassManager, AchievementManager, RecurringEventsManager, FestivalManager,
    FestivalMiniGamesManager, BreakableObjectManager, MobsWavesManager, FakeMultiplayerManager,
    FakeLeaderboardManager, DungeonsManager, LocalQuestsManager, LinearQuestsManager};
// clang-format on

// ---- kinds of the chapters' wheel items (records inside a chapter's "items") ------------------------
inline constexpr std::string_view StartingLuckyWheelItemData =
    "TW.RH.CoreLogic.BattleLogic.LuckyWheel.StartingLuckyWheelItemData";
inline constexpr std::string_view BossLuckyWheelItemData =
    "TW.RH.CoreLogic.BattleLogic.LuckyWheel.BossLuckyWheelItemData";
inline constexpr std::string_view SpecialLuckyWheelItemData =
    "TW.RH.CoreLogic.BattleLogic.LuckyWheel.SpecialLuckyWheelItemData";

}  // namespace TW::RH::CoreLogic::TypeNames
