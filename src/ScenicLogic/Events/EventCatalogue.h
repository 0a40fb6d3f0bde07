// Every record that travels on the event bus, as one type list, so that generic code and tests can walk
// the whole catalogue. It lives in the presentation layer because that is the only layer that sees both
// the rules-side and the presentation-side records.
//
// Where records live: a record sits in the namespace of the feature that owns it, and its header in the
// folder that namespace names under its layer: `TW::RH::CoreLogic::Heroes::Events` is
// src/CoreLogic/Heroes/Events/, `TW::RH::ScenicLogic::MemoryManagement::Events` is
// src/ScenicLogic/MemoryManagement/Events/. One header holds a feature's records of one domain. Records in
// `TamberWorks` sit in the TamberWorks/ folder of the layer whose code raises them; the one record in no
// namespace is in `TW::RH`, at the root of src/CoreLogic.
#pragma once

#include <cstddef>

#include "Common/Events/IEvent.h"
#include "Common/TypeList.h"
#include "CoreLogic/Account/Events/AccountEvents.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/AppOpen/AppOpenEvents.h"
#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/BreakableObjects/Events/BreakableObjectsEvents.h"
#include "CoreLogic/Chapters/Events/ChaptersEvents.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Currency/CurrencyCollectedEvents.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/DailyRewards/Events/DailyRewardsEvents.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "CoreLogic/Energy/Events/EnergyEvents.h"
#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerEvents.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/MercenariesChangedEvent.h"
#include "CoreLogic/Meta/TimeReward/Events/TimeRewardEvents.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/Offer/Events/OfferEvents.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/QuestEvents.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "CoreLogic/ResistSystem/ResistSystemEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/ShopSpawn/Events/ShopSpawnEvents.h"
#include "CoreLogic/SpawnSystem/SpawnSystemEvents.h"
#include "CoreLogic/SpecialItemSale/Events/SpecialItemSaleEvents.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "CoreLogic/TimeManagement/Events/TimeManagementEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Abilities/AbilitiesEvents.h"
#include "ScenicLogic/Battle/ApplicationEvents.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcsEvents.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapEvents.h"
#include "ScenicLogic/Battle/Player/Events/PlayerEvents.h"
#include "ScenicLogic/Battle/QuestEvents.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationsEvents.h"
#include "ScenicLogic/Battle/UI/WindowManagement/WindowManagementEvents.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassEvents.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Loader/SaveDeserializationErrorEvent.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/CharacterSelectEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/Events/InventoryScreenEvents.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/Events/ShopScreenEvents.h"
#include "ScenicLogic/PushNotifications/PushNotificationsEvents.h"
#include "ScenicLogic/SaveCheats/SaveCheatsEvents.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/TamberWorks/GameCoreEvents.h"
#include "ScenicLogic/TamberWorks/LocationMapEvents.h"
#include "ScenicLogic/UI/Events/UIEvents.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::ScenicLogic::Events {

using AllEventRecords = TW::RH::Common::TypeList<
    // Application core, loading, device services and developer tools
    TamberWorks::GameCoreInitializedEvent, TW::RH::CoreLogic::Account::Events::GameStartedEvent,
    TW::RH::CoreLogic::GameCorePauseEvent, TW::RH::ScenicLogic::GameLoaded,
    TW::RH::ScenicLogic::GameNeedsToBeUpdatedEvent,
    TW::RH::ScenicLogic::SceneManagement::SceneLoaderInitializedEvent,
    TW::RH::ScenicLogic::SceneManagement::SceneShowLoaderEvent,
    TW::RH::ScenicLogic::SceneManagement::SceneUpdateLoadingProgressEvent,
    TW::RH::ScenicLogic::SceneManagement::SceneHideLoaderEvent,
    TW::RH::ScenicLogic::SceneManagement::SceneLoaderFailedEvent,
    TW::RH::ScenicLogic::StartLoadingChapterEvent, TW::RH::ScenicLogic::BlockEventSystemEvent,
    TW::RH::ScenicLogic::UnblockEventSystemEvent, TW::RH::ScenicLogic::Loader::SaveDeserializationErrorEvent,
    TW::RH::ScenicLogic::SaveCheats::SaveBackupEvent,
    TW::RH::ScenicLogic::MemoryManagement::Events::NotEnoughDiskSpaceToSaveState,
    TW::RH::ScenicLogic::MemoryManagement::Events::NotEnoughRamToShowAds,
    TW::RH::ScenicLogic::MemoryManagement::Events::NotEnoughDiskSpaceToLoadAds,
    TW::RH::CoreLogic::FreeDiskSpaceEvent, TW::RH::CoreLogic::DownloadSpeedEvent,
    TW::RH::ScenicLogic::AudioSettingsChangedEvent, TW::RH::ScenicLogic::HapticSettingsChangedEvent,
    TW::RH::CoreLogic::RateUsEvent,
    TW::RH::ScenicLogic::Battle::UI::WindowManagement::SendProblemFeedbackEvent,
    TW::RH::ScenicLogic::Battle::UrlRedirectedEvent, TW::RH::ScenicLogic::ConversionDataEvent,
    TW::RH::ScenicLogic::PushNotifications::PushNotificationOpenEvent,
    TW::RH::ScenicLogic::PushNotifications::PushNotificationShownEvent,
    TW::RH::ScenicLogic::PushNotifications::PushNotificationWorksEvent,
    TW::RH::ScenicLogic::PushNotifications::PushNotificationDisableEvent,
    TW::RH::ScenicLogic::PushNotifications::PushNotificationSendEvent,
    TW::RH::CoreLogic::TimeManagement::Events::LifetimeEvent,
    TW::RH::CoreLogic::TimeManagement::Events::ArenaLifetimeEvent,
    TW::RH::ScenicLogic::Battle::Entities::Npcs::ShowNpcEvent_Debug,
    // Window system and battle interface
    TW::RH::ScenicLogic::Battle::BattleShowWindowEvent,
    TW::RH::ScenicLogic::Battle::HideActiveBattleWindowEvent,
    TW::RH::ScenicLogic::Battle::BattleChangeActiveWindowEvent,
    TW::RH::ScenicLogic::Battle::BattleHiddenActiveWindowEvent,
    TW::RH::ScenicLogic::Battle::BattleCloseAllWindowsEvent,
    TW::RH::ScenicLogic::Battle::BattleShowBottomScrollPanelEvent,
    TW::RH::ScenicLogic::Battle::BattleRequireLevelWindowEvent,
    TW::RH::ScenicLogic::Battle::JoystickEventData,
    TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::
        ShopButtonNotificationEvent,
    TW::RH::ScenicLogic::Battle::BattleExitEvent, TW::RH::ScenicLogic::Battle::BattleLevelUpFxFinishedEvent,
    TW::RH::ScenicLogic::Battle::BattleProgressionLevelUpEvent,
    TW::RH::ScenicLogic::Battle::BattleCompletedEvent,
    // Battle, the world and dungeons
    TW::RH::CoreLogic::BattleLogic::Events::BattleStartedEvent, TW::RH::CoreLogic::LevelChangedEvent,
    TW::RH::CoreLogic::BattleLogic::Events::PlayerDeath, TW::RH::ScenicLogic::Battle::PlayerRiseStarted,
    TW::RH::ScenicLogic::Battle::PlayerRiseFinished,
    TW::RH::ScenicLogic::Battle::Abilities::StartUltimateAbility,
    TW::RH::ScenicLogic::Battle::Abilities::StopUltimateAbility,
    TW::RH::ScenicLogic::Battle::BattleShakeCameraEvent, TW::RH::ScenicLogic::Battle::ItemDroppedEvent,
    TW::RH::CoreLogic::LootCollectedEvent, TW::RH::ScenicLogic::Battle::LootBoxOpenedEvent,
    TW::RH::ScenicLogic::Battle::Player::Events::SetPetVisibilityEvent,
    TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyReceivedDamageEvent,
    TW::RH::CoreLogic::BattleLogic::Events::MonsterKilledEvent,
    TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyMetaControllerInitialized,
    TW::RH::CoreLogic::SpawnSystem::EnemyRespawnTimerEvent, TW::RH::ScenicLogic::Battle::SummonMonsterEvent,
    TW::RH::CoreLogic::ResistSystem::ResistibleBossEncounterFinishedEvent,
    TW::RH::ScenicLogic::StageLoadedEvent, TW::RH::CoreLogic::StageLoadedEvent,
    TW::RH::ScenicLogic::Battle::ReturnToBaseEvent, TW::RH::ScenicLogic::Battle::LeaveFromBaseEvent,
    TW::RH::ScenicLogic::Battle::OpenGate, TW::RH::ScenicLogic::Battle::LocationMap::TryTeleportEvent,
    TamberWorks::MapLocationTeleportEvent, TamberWorks::MapOfferCurrencyExchangeSuccessEvent,
    TW::RH::CoreLogic::BreakableObjects::Events::BreakableObjectDestroyedEvent,
    TW::RH::CoreLogic::Dungeons::Events::StartDungeonBattleEvent,
    TW::RH::CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent,
    TW::RH::CoreLogic::Dungeons::Events::FailDungeonBattleEvent,
    // Player progression
    TW::RH::CoreLogic::Heroes::Events::HeroBoughtEvent,
    TW::RH::CoreLogic::Heroes::Events::HeroBuyingRefusedEvent,
    TW::RH::CoreLogic::Heroes::Events::HeroChangedEvent, TW::RH::CoreLogic::Heroes::Events::HeroUpgradedEvent,
    TW::RH::CoreLogic::Heroes::Events::SkinBoughtEvent, TW::RH::CoreLogic::Heroes::Events::SkinChangedEvent,
    TW::RH::CoreLogic::Heroes::Events::SkinDiscoveredEvent, TW::RH::CoreLogic::ItemUpgradedEvent,
    TW::RH::CoreLogic::Equipment::Events::ItemUpgradedEvent, TW::RH::CoreLogic::ItemDismantledEvent,
    TW::RH::CoreLogic::Equipment::Events::ItemDeconstructedEvent,
    TW::RH::CoreLogic::Equipment::Events::ItemMergedEvent, TW::RH::CoreLogic::CraftFusedEvent,
    TW::RH::CoreLogic::AmuletTrophyEquippedEvent, TW::RH::CoreLogic::AmuletTrophyCollectedEvent,
    TamberWorks::CrystalCurrencyCollectedEvent, TamberWorks::GoldCurrencyCollectedEvent,
    TW::RH::CoreLogic::Currency::Events::HardCurrencySpentEvent,
    TW::RH::CoreLogic::Currency::Events::HardCurrencyBoughtEvent,
    TW::RH::CoreLogic::Energy::Events::EnergyGotEvent, TW::RH::CoreLogic::TalentsUpgradedEvent,
    TW::RH::CoreLogic::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent,
    TW::RH::CoreLogic::BattleLogic::UpgradeStats::Events::AttackRangeUpgradedEvent,
    TW::RH::CoreLogic::Characters::ReloadCharacterEvent,
    TW::RH::CoreLogic::ResistSystem::TaroCardEnhancementRequestedEvent,
    TW::RH::CoreLogic::ResistSystem::TaroCardCollectedEvent,
    TW::RH::CoreLogic::ResistSystem::TaroCardEquippedEvent,
    TW::RH::CoreLogic::ResistSystem::TaroCardUpgradedEvent,
    TW::RH::CoreLogic::ResistSystem::TaroCardMatchedWithEquipmentEvent, TW::RH::MercenariesChangedEvent,
    TW::RH::CoreLogic::BattleLogic::Mercenary::Events::MercenaryCollectedEvent,
    TW::RH::CoreLogic::BattleLogic::Mercenary::Events::MercenaryPlacedAtAltarEvent,
    TW::RH::CoreLogic::BattleLogic::Mercenary::Events::MercenaryUpgradedEvent,
    TW::RH::CoreLogic::BattleLogic::Mercenary::Events::AltarRosterUpgradedEvent,
    TW::RH::CoreLogic::BattleLogic::Mercenary::Events::CollectAllRewardFromAltarEvent,
    TW::RH::CoreLogic::BattleLogic::Mercenary::Events::MercenariesAltarUpgradedEvent,
    TW::RH::CoreLogic::Chapters::Events::ChapterChangedEvent,
    TW::RH::CoreLogic::Chapters::Events::ChapterModeChangedEvent, TW::RH::CoreLogic::RouletteRolledEvent,
    TW::RH::CoreLogic::Meta::TimeReward::Events::TimeRewardTakenEvent,
    // Quests, daily rewards, battle pass and the simulated arena
    TW::RH::CoreLogic::Rewards::RewardPopupEvent, TW::RH::ScenicLogic::Battle::AchieveCompletedEvent,
    TW::RH::CoreLogic::LinearQuestCompletedEvent,
    TW::RH::CoreLogic::LocalQuests::Events::StartLocalQuestEvent,
    TW::RH::CoreLogic::LocalQuests::Events::CompleteLocalQuestEvent,
    TW::RH::CoreLogic::LocalQuests::Events::DeactivateSenderQuestsEvent,
    TW::RH::CoreLogic::LocalQuests::Events::ActivateSenderQuestsEvent,
    TW::RH::CoreLogic::LocalQuests::Events::CompleteQuestsLineEvent,
    TW::RH::CoreLogic::LocalQuests::Events::StartWaveSpawnEvent,
    TW::RH::CoreLogic::LocalQuests::Events::EnemyOnWaveDieEvent,
    TW::RH::CoreLogic::LocalQuests::Events::FailLocalQuestEvent,
    TW::RH::CoreLogic::DailyQuests::Events::DailyQuestTakenEvent,
    TW::RH::CoreLogic::DailyQuests::Events::DailyQuestsReloadedEvent,
    TW::RH::CoreLogic::DailyQuests::Events::DailyQuestReadyForCompleteEvent,
    TW::RH::CoreLogic::DailyQuests::Events::DailyQuestCompletedEvent,
    TW::RH::CoreLogic::DailyQuests::Events::RewardForDailyQuestReadyForReceiveEvent,
    TW::RH::CoreLogic::DailyQuests::Events::RewardForDailyQuestReceivedEvent,
    TW::RH::CoreLogic::DailyQuests::Events::UnlockNewQuestEvent,
    TW::RH::CoreLogic::DailyRewards::Events::DailyRewardsNewDayEvent,
    TW::RH::CoreLogic::DailyRewards::Events::DailyRewardReceivedEvent,
    TW::RH::CoreLogic::DailyRewards::Events::DailyRewardsOpenRegularEvent,
    TW::RH::CoreLogic::DailyRewards::Events::DailyRewardsResetEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassStartedEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassFinishedEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassHasRewardsFromFinishedEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassExperienceChangedEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassLevelGotEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassRewardsAmountChangedEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassRewardReceivedEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassAdditionalRewardReceivedEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassUpgradeLevelBuyEvent,
    TW::RH::CoreLogic::BattlePass::Events::BattlePassPurchaseProcessedEvent,
    TW::RH::CoreLogic::FakeMultiplayer::StartArenaBattle,
    TW::RH::CoreLogic::FakeMultiplayer::FinishArenaBattle, TW::RH::CoreLogic::ArenaFightEndedEvent,
    TW::RH::CoreLogic::ArenaRewardReceivedEvent, TW::RH::CoreLogic::ArenaLeaderboardStatusEvent,
    // Festivals, recurring events and the mob-wave arena
    TW::RH::CoreLogic::Festivals::StartFestivalEvent, TW::RH::CoreLogic::Festivals::FinishFestivalEvent,
    TW::RH::CoreLogic::Festivals::FestivalNewDayStartedEvent,
    TW::RH::CoreLogic::Festivals::GetFestivalCurrencyEvent,
    TW::RH::CoreLogic::Festivals::FestivalExchangedEvent,
    TW::RH::CoreLogic::Festivals::FestivalMilestoneReachedEvent,
    TW::RH::CoreLogic::Festivals::FestivalMilestoneRewardGotEvent,
    TW::RH::CoreLogic::Festivals::GetFestivalAchievementEvent,
    TW::RH::CoreLogic::Festivals::StartFestivalMiniGameEvent,
    TW::RH::CoreLogic::Festivals::ShowFestivalMiniGamesPanelEvent,
    TW::RH::CoreLogic::Festivals::HideFestivalMiniGamesPanelEvent,
    TW::RH::CoreLogic::Festivals::ShowTimerForPinataEvent,
    TW::RH::CoreLogic::Festivals::TryShowPinataBossPhraseEvent,
    TW::RH::CoreLogic::Festivals::KillPinataFestivalMiniGameEvent,
    TW::RH::CoreLogic::Festivals::CompleteFestivalPinataMiniGameEvent,
    TW::RH::CoreLogic::Festivals::ReturnToBaseAfterPinataEvent,
    TW::RH::CoreLogic::Festivals::CompleteFestivalHideAndSeekStageEvent,
    TW::RH::CoreLogic::Festivals::CompleteFestivalHideAndSeekEvent,
    TW::RH::CoreLogic::RecurringInGameEvents::StartRecurringInGameEvent,
    TW::RH::CoreLogic::RecurringInGameEvents::CompleteRecurringInGameEvent,
    TW::RH::CoreLogic::RecurringInGameEvents::StartRecurringInGameEventTask,
    TW::RH::CoreLogic::RecurringInGameEvents::CompleteRecurringInGameEventTask,
    TW::RH::CoreLogic::RecurringInGameEvents::RecurringEventCurrencyCollected,
    TW::RH::CoreLogic::RecurringInGameEvents::RecurringEventExchangedEvent,
    TW::RH::CoreLogic::RecurringInGameEvents::GetRecurringEventAchievementEvent,
    TW::RH::CoreLogic::GameModes::MobsWave::StartWaveEvent,
    TW::RH::CoreLogic::GameModes::MobsWave::StartBossWaveEvent,
    TW::RH::CoreLogic::GameModes::MobsWave::CompleteWaveEvent,
    TW::RH::CoreLogic::GameModes::MobsWave::FailWaveEvent,
    TW::RH::CoreLogic::GameModes::MobsWave::MobsWaveWinWindowClosedEvent,
    TW::RH::CoreLogic::GameModes::MobsWave::MobsWaveDefeatEvent,
    // Shop, offers and advertising
    TW::RH::CoreLogic::Shop::Events::BoughtHardInStoreEvent,
    TW::RH::CoreLogic::Shop::Events::BoughtSoftInStoreEvent,
    TW::RH::CoreLogic::Shop::Events::ChestOpenedEvent,
    TW::RH::CoreLogic::Advertisement::Events::PaymentAttempt,
    TW::RH::CoreLogic::Shop::Events::InAppPurchaseCompletedEvent,
    TW::RH::CoreLogic::Shop::Events::InAppPurchaseFailedEvent, TW::RH::CoreLogic::DuplicateTransactionEvent,
    TW::RH::CoreLogic::SubscriptionEvent, TW::RH::CoreLogic::NoAds::NoAdsInAppActivatedEvent,
    TW::RH::CoreLogic::SpecialItemSale::Events::SpecialItemSaleStartedEvent,
    TW::RH::CoreLogic::ShopSpawn::Events::ShopBoughtEvent, TW::RH::CoreLogic::NpcSummonedEvent,
    TW::RH::CoreLogic::Offer::Events::ShowOfferIconEvent,
    TW::RH::CoreLogic::Offer::Events::HideOfferIconEvent, TW::RH::CoreLogic::OfferWindowShowedEvent,
    TW::RH::CoreLogic::Offer::Events::DiscardOfferEvent, TW::RH::CoreLogic::Shop::Events::OfferBoughtEvent,
    TW::RH::CoreLogic::Shop::Events::MergeOfferBoughtEvent,
    TW::RH::CoreLogic::Shop::Events::OfferTimeIsOverEvent,
    TW::RH::CoreLogic::Advertisement::Events::AdsWatchedEvent,
    TW::RH::CoreLogic::Advertisement::Events::RewardedAdComplete,
    TW::RH::CoreLogic::Advertisement::Events::InterstitialAdComplete,
    TW::RH::CoreLogic::AppOpen::ShowAppOpenEvent, TW::RH::CoreLogic::AdaptiveRV::StartAdaptiveRvTickLogic,
    TW::RH::CoreLogic::AdaptiveRV::ShowRvEvent, TW::RH::CoreLogic::AdaptiveRV::ConsentRvEvent,
    TW::RH::CoreLogic::AdaptiveRV::RefuseRvEvent,
    TW::RH::CoreLogic::Advertisement::Events::RewardedGameHudEvent,
    // Hub windows
    TW::RH::ScenicLogic::Meta::Meta_ScreenRequestedEvent, TW::RH::ScenicLogic::Meta::Meta_ScreenDisplayed,
    TW::RH::ScenicLogic::Meta::Meta_ShowWindowEvent, TW::RH::ScenicLogic::Meta::Meta_HideWindowEvent,
    TW::RH::ScenicLogic::Meta::Meta_BlockPageScrollEvent,
    TW::RH::ScenicLogic::Meta::Meta_UnblockPageScrollEvent,
    TW::RH::ScenicLogic::Meta::Meta_ChangeSortOrderUpperPanelEvent,
    TW::RH::ScenicLogic::Meta::Meta_SystemMessageEvent, TW::RH::ScenicLogic::Meta::ShowProcessingLoaderEvent,
    TW::RH::ScenicLogic::Meta::HideProcessingLoaderEvent,
    TW::RH::ScenicLogic::Meta::Meta_InventoryCameraEvent,
    TW::RH::ScenicLogic::Meta::Meta_InventoryCameraBackgroundVisibilityRequest,
    TW::RH::ScenicLogic::Meta::Meta_InventoryFusionEvent,
    TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::Events::HeroSkinSelectedEvent,
    TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent,
    TW::RH::ScenicLogic::Meta::ShopEquipmentInfoViewEvent,
    TW::RH::ScenicLogic::Meta::Meta_ShopConfirmWindowEvent,
    TW::RH::ScenicLogic::Meta::Meta_ShopSpecialWindowEvent,
    TW::RH::ScenicLogic::Meta::Meta_ShopChestWindowEvent,
    TW::RH::ScenicLogic::Meta::Meta_ShopPremiumChestWindowEvent,
    TW::RH::ScenicLogic::Meta::ShopScreen::PremiumChestInfoViewEvent,
    TW::RH::ScenicLogic::Meta::ShopScreen::SpecialPackInfoViewEvent,
    TW::RH::ScenicLogic::Meta::Meta_OffersCameraEvent,
    TW::RH::ScenicLogic::Meta::Meta_PremiumChestCameraEvent,
    TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen::Events::PremiumChestOpeningCompleteEvent,
    TW::RH::ScenicLogic::UI::Events::Currency_AddSoftAnimationEvent,
    TW::RH::ScenicLogic::UI::Events::Currency_AddHardAnimationEvent,
    TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass::BattlePassInfoPopUpShowEvent>;

// Written by hand, not derived from the list, so that the assertion below has something
// independent to compare with. Adding or removing a record means changing this number in the same
// edit: one more record makes AllEventRecords::Size 242, and the build stops until the constant
// says 242 too. Being inline constexpr, it can be included from many translation units and still
// be one constant, which tests can use as the expected length when they walk the list.
inline constexpr std::size_t kEventRecordCount = 241;

// Guards against a record lost or added by accident, for example when two edits of the long list
// are merged: one dropped line gives a Size of 240 against 241. The number alone does not see a
// swap. If one record is dropped and another is entered twice, the size is still 241, and only the
// distinctness check that follows fails.
static_assert(AllEventRecords::Size == kEventRecordCount);
// Entries are compared as types, not by their short names, so the same last name may occur in two
// namespaces. The list has StageLoadedEvent from both ScenicLogic and CoreLogic, and
// ItemUpgradedEvent from both CoreLogic and CoreLogic::Equipment::Events. For the same reason the
// entries should keep their qualification: a shortened name could resolve to the other record. An
// alias of a listed record counts as that record and fails here, and code that walks the catalogue
// can rely on meeting each type once.
static_assert(TW::RH::Common::IsDistinct<AllEventRecords>);

namespace Detail {
// The unnamed parameter carries no data. It exists so that the compiler can deduce Records from
// the type list it is given, since a pack cannot be taken out of AllEventRecords directly at the
// point of use. As the function is consteval, each call is evaluated during compilation and leaves
// no code in the program.
template <class... Records>
consteval bool AllAreEventRecords(TW::RH::Common::TypeList<Records...>) {
  // Folds the check over the pack with &&, so the result is true only if each record satisfies
  // EventRecord. An empty pack would give true as well, because that is the value of an empty &&
  // fold; the count assertion above excludes that case. The result is one bool for the whole list,
  // so a failure tells that some record does not qualify but not which one. To find it, assert
  // EventRecord on the suspected types one by one, starting with those just added or changed.
  return (TW::RH::CoreLogic::Events::EventRecord<Records> && ...);
}
}  // namespace Detail

// The braces create an empty AllEventRecords value whose only use is to start the deduction. The
// check runs in each translation unit that includes this header, so a record that stops qualifying
// breaks the build there and not at the moment the event is pushed. These assertions see only what
// the list names: a record that is declared in a feature header but left out of the list passes
// all three unnoticed.
static_assert(Detail::AllAreEventRecords(AllEventRecords{}));

}  // namespace TW::RH::ScenicLogic::Events
