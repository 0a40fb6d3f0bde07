/*
 * Publishes the rules layer as a name plus a function pointer that fills a service collection. Get
 * only hands out that handle; nothing is registered until its holder calls RegisterManagers
 * through the pointer. That call runs one registration function per manager from top to bottom, so
 * the sequence of lines is itself data: it settles ties in set-up order and tick priority.
 */
#include "CoreLogic/Container/CoreAssembly.h"

#include "CoreLogic/Container/ManagerRegistrations.h"

namespace TW::RH::CoreLogic::Container {

namespace {

// One line per manager, in the layer's declaration order; a new manager goes in at its place, and its
// registration beside its constructor, in its own source file.
void RegisterManagers(ServiceCollection& services) {
  RegisterUserIpManager(services);
  RegisterTaroCardsManager(services);
  RegisterSubscriptionStateManager(services);
  RegisterShopSpawnsManager(services);
  RegisterShopViewManager(services);
  // The list is not sorted by dependency. MobsResistancesManager is constructed with a
  // DefsManager, yet it stands far above RegisterDefsManager. Moving a line up to satisfy a
  // constructor is therefore no reason to reorder, and it would change how ties are broken.
  RegisterMobsResistancesManager(services);
  RegisterRecurringEventsManager(services);
  RegisterQuickSaveManager(services);
  RegisterRouletteManager(services);
  RegisterNoAdsManager(services);
  RegisterMergeOfferManager(services);
  RegisterHapticManager(services);
  RegisterStatisticsManager(services);
  RegisterMobsWavesManager(services);
  RegisterFestivalManager(services);
  RegisterFakeLeaderboardManager(services);
  RegisterFakeMultiplayerManager(services);
  RegisterDungeonsManager(services);
  RegisterBreakableObjectManager(services);
  RegisterAppOpenManager(services);
  RegisterAdaptiveRVManager(services);
  RegisterAchievementManager(services);
  RegisterUpgradeStatsManager(services);
  RegisterPauseManager(services);
  RegisterTimeManager(services);
  RegisterTalentManager(services);
  RegisterStageRewardManager(services);
  RegisterSpecialItemSaleManager(services);
  RegisterShopManager(services);
  RegisterRewardsManager(services);
  RegisterReturnRewardManager(services);
  RegisterRestorableRewardsManager(services);
  RegisterRateUsManager(services);
  RegisterOfferManager(services);
  RegisterFortuneTellerManager(services);
  RegisterEngineerManager(services);
  RegisterChapterSelectionManager(services);
  RegisterTimeRewardManager(services);
  RegisterMercenaryManager(services);
  RegisterLootSystem(services);
  RegisterLicenseManager(services);
  RegisterLevelManager(services);
  RegisterItemsManager(services);
  RegisterDefaultInventoryManager(services);
  RegisterInventoryManager(services);
  RegisterHeroesManager(services);
  RegisterHeroesSkinsManager(services);
  RegisterFreeResurrectionManager(services);
  RegisterDeconstructManager(services);
  RegisterEquipmentManager(services);
  RegisterFusionManager(services);
  RegisterEnergyManager(services);
  RegisterDefsManager(services);
  RegisterDailyRewardsRegularManager(services);
  RegisterDailyRewardsStartManager(services);
  RegisterDailyQuestsManager(services);
  RegisterCurrencyManager(services);
  RegisterCharactersManager(services);
  RegisterCharacteristicsManager(services);
  RegisterStatisticChaptersManager(services);
  RegisterChaptersManager(services);
  RegisterBattlePassManager(services);
  RegisterBattleManager(services);
  RegisterUpgradeShopManager(services);
  RegisterResurrectionManager(services);
  RegisterAudioManager(services);
  RegisterAdvertisementManager(services);
  RegisterAdvertisingRewardsManager(services);
  RegisterActiveEffectsManager(services);
  RegisterAccountManager(services);
  RegisterAbilitiesManager(services);
  RegisterSystemClock(services);
  RegisterIAPManager(services);
  // Being last, this entry loses ties of equal priority to the entries above it, if ties go by
  // declaration order. A line appended below it would take over that place.
  RegisterLocalClock(services);
}

}  // namespace

// The handle is made once, on the first call, and lives until the program ends, so callers may
// keep the reference. RegisterManagers has internal linkage and is reached from other source files
// only through this pointer.
const Assembly& CoreAssembly::Get() {
  static const Assembly assembly{"CoreLogic", &RegisterManagers};
  return assembly;
}

}  // namespace TW::RH::CoreLogic::Container
