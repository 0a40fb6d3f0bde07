// Each manager of the rules layer registers itself from its own source file, so that the assembly, which
// calls these in the layer's declaration order, does not parse every manager's header.
#pragma once

namespace TW::RH::CoreLogic::Container {

// The forward declaration is enough because the functions below take the collection by reference;
// a source file that defines one needs the full class.
class ServiceCollection;

// A new manager needs three matching pieces: a declaration here, a definition in this namespace
// beside its constructor, and a call in CoreAssembly.cpp. A called function without a definition
// fails at link time. A forgotten call builds without complaint, but the manager is then not
// registered by the assembly. The order of the declarations here has no effect; the order of the
// calls does.
void RegisterUserIpManager(ServiceCollection& services);
void RegisterTaroCardsManager(ServiceCollection& services);
void RegisterSubscriptionStateManager(ServiceCollection& services);
void RegisterShopSpawnsManager(ServiceCollection& services);
void RegisterShopViewManager(ServiceCollection& services);
void RegisterMobsResistancesManager(ServiceCollection& services);
void RegisterRecurringEventsManager(ServiceCollection& services);
void RegisterQuickSaveManager(ServiceCollection& services);
void RegisterRouletteManager(ServiceCollection& services);
void RegisterNoAdsManager(ServiceCollection& services);
void RegisterMergeOfferManager(ServiceCollection& services);
void RegisterHapticManager(ServiceCollection& services);
void RegisterStatisticsManager(ServiceCollection& services);
void RegisterMobsWavesManager(ServiceCollection& services);
void RegisterFestivalManager(ServiceCollection& services);
void RegisterFakeLeaderboardManager(ServiceCollection& services);
void RegisterFakeMultiplayerManager(ServiceCollection& services);
void RegisterDungeonsManager(ServiceCollection& services);
void RegisterBreakableObjectManager(ServiceCollection& services);
void RegisterAppOpenManager(ServiceCollection& services);
void RegisterAdaptiveRVManager(ServiceCollection& services);
void RegisterAchievementManager(ServiceCollection& services);
// UpgradeStatsManager and UpgradeShopManager share a namespace but are two classes, each with its
// own registration, and their calls stand far apart in the order.
void RegisterUpgradeStatsManager(ServiceCollection& services);
void RegisterPauseManager(ServiceCollection& services);
// TimeManager belongs to TimeManagement, whereas TimeRewardManager, declared further down, belongs
// to Meta::TimeReward.
void RegisterTimeManager(ServiceCollection& services);
void RegisterTalentManager(ServiceCollection& services);
void RegisterStageRewardManager(ServiceCollection& services);
void RegisterSpecialItemSaleManager(ServiceCollection& services);
void RegisterShopManager(ServiceCollection& services);
void RegisterRewardsManager(ServiceCollection& services);
void RegisterReturnRewardManager(ServiceCollection& services);
void RegisterRestorableRewardsManager(ServiceCollection& services);
void RegisterRateUsManager(ServiceCollection& services);
void RegisterOfferManager(ServiceCollection& services);
void RegisterFortuneTellerManager(ServiceCollection& services);
void RegisterEngineerManager(ServiceCollection& services);
void RegisterChapterSelectionManager(ServiceCollection& services);
void RegisterTimeRewardManager(ServiceCollection& services);
void RegisterMercenaryManager(ServiceCollection& services);
// The name follows the class, which has no Manager suffix; the two clocks below are named the same
// way.
void RegisterLootSystem(ServiceCollection& services);
void RegisterLicenseManager(ServiceCollection& services);
void RegisterLevelManager(ServiceCollection& services);
void RegisterItemsManager(ServiceCollection& services);
// DefaultInventoryManager is in the Items namespace and InventoryManager in Inventory; they are
// separate services.
void RegisterDefaultInventoryManager(ServiceCollection& services);
void RegisterInventoryManager(ServiceCollection& services);
void RegisterHeroesManager(ServiceCollection& services);
void RegisterHeroesSkinsManager(ServiceCollection& services);
// Not to be confused with ResurrectionManager below: this one is in Items, that one in
// BattleLogic.
void RegisterFreeResurrectionManager(ServiceCollection& services);
void RegisterDeconstructManager(ServiceCollection& services);
void RegisterEquipmentManager(ServiceCollection& services);
void RegisterFusionManager(ServiceCollection& services);
void RegisterEnergyManager(ServiceCollection& services);
// Managers registered both before and after this one take DefsManager in their constructors, so
// its place in the sequence does not make it available earlier or later.
void RegisterDefsManager(ServiceCollection& services);
void RegisterDailyRewardsRegularManager(ServiceCollection& services);
void RegisterDailyRewardsStartManager(ServiceCollection& services);
void RegisterDailyQuestsManager(ServiceCollection& services);
void RegisterCurrencyManager(ServiceCollection& services);
void RegisterCharactersManager(ServiceCollection& services);
void RegisterCharacteristicsManager(ServiceCollection& services);
void RegisterStatisticChaptersManager(ServiceCollection& services);
void RegisterChaptersManager(ServiceCollection& services);
void RegisterBattlePassManager(ServiceCollection& services);
void RegisterBattleManager(ServiceCollection& services);
void RegisterUpgradeShopManager(ServiceCollection& services);
void RegisterResurrectionManager(ServiceCollection& services);
void RegisterAudioManager(ServiceCollection& services);
void RegisterAdvertisementManager(ServiceCollection& services);
void RegisterAdvertisingRewardsManager(ServiceCollection& services);
void RegisterActiveEffectsManager(ServiceCollection& services);
void RegisterAccountManager(ServiceCollection& services);
void RegisterAbilitiesManager(ServiceCollection& services);
void RegisterSystemClock(ServiceCollection& services);
// Spelled IAP in capitals, while the classes LocalIapManager and IIapManager use Iap. C++ names
// are case sensitive, so the definition must match this spelling exactly or the call will not
// link.
void RegisterIAPManager(ServiceCollection& services);
void RegisterLocalClock(ServiceCollection& services);

}  // namespace TW::RH::CoreLogic::Container
