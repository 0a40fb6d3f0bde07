#include "CoreLogic/Container/CoreAssembly.h"

#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVManager.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/AdvertisingRewardsManager.h"
#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/BreakableObjects/BreakableObjectManager.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"
#include "CoreLogic/Chapters/ChapterSelectionManager.h"
#include "CoreLogic/Data/DungeonsDataContainer.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Chapters/StatisticChaptersManager.h"
#include "CoreLogic/Characters/CharactersManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/FakeMultiplayer/FakeLeaderboardManager.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "CoreLogic/Fusion/FusionManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/LinearQuests/State/LinearQuestsManager.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "CoreLogic/Items/DefaultInventoryManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Levels/LevelManager.h"
#include "CoreLogic/License/LicenseManager.h"
#include "CoreLogic/Meta/StageReward/StageRewardManager.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/UserIP/UserIpManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"
#include "CoreLogic/RestorableRewards/RestorableRewardsManager.h"
#include "CoreLogic/ReturnReward/ReturnRewardManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/ShopViewManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "CoreLogic/SpecialItemSale/SpecialItemSaleManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "CoreLogic/TimeManagement/SystemClock.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Container {

namespace {

// One line per manager, in the layer's declaration order; a new manager goes in at its place.
void RegisterManagers(ServiceCollection& services) {
  services.AddSingleton<UserIP::UserIpManager>();
  services.AddSingleton<TaroCards::TaroCardsManager>();
  services.AddSingleton<Subscription::SubscriptionStateManager>();
  services.AddSingleton<ShopSpawn::ShopSpawnsManager>();
  services.AddSingleton<Shop::ShopViewManager>();
  services.AddSingleton<ResistSystem::MobsResistancesManager>([](ServiceProvider& provider) {
    return std::make_shared<ResistSystem::MobsResistancesManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Events::EventManager>());
  });
  // Definitions without the recurring events give an empty calendar. Events start from the hero's level
  // in battle.
  services.AddSingleton<RecurringInGameEvents::RecurringEventsManager>([](ServiceProvider& provider) {
    auto data = provider.GetService<RecurringInGameEvents::Data::RecurringEventsDataContainer>();
    if (!data) data = std::make_shared<RecurringInGameEvents::Data::RecurringEventsDataContainer>();
    Container::LazyDependency<BattleLogic::BattleManager> battle(provider.weak_from_this());
    return std::make_shared<RecurringInGameEvents::RecurringEventsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<Rewards::RewardsManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(), std::move(data),
        provider.GetRequiredService<TimeManagement::LocalClock>(), [battle]() -> std::optional<int32_t> {
          const auto manager = battle.Value();
          if (!manager || !manager->Progression()) return std::nullopt;
          return manager->Progression()->Level();
        });
  });
  services.AddSingleton<QuickSave::QuickSaveManager>();
  services.AddSingleton<Roulette::RouletteManager>();
  services.AddSingleton<NoAds::NoAdsManager>();
  services.AddSingleton<MergeOfferModule::MergeOfferManager>([](ServiceProvider& provider) {
    return std::make_shared<MergeOfferModule::MergeOfferManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const MergeOfferModule::Data::MergeOfferDataContainer>(),
        Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this()),
        provider.GetRequiredService<TimeManagement::TimeTool>(), provider.GetRequiredService<Defaults::DefsManager>());
  });
  // Without its definitions record no giver has a quest.
  services.AddSingleton<LocalQuests::State::LocalQuestsManager>([](ServiceProvider& provider) {
    return std::make_shared<LocalQuests::State::LocalQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const LocalQuests::Data::LocalQuestsDataContainer>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this()),
        Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this()),
        Container::LazyDependency<Equipment::EquipmentManager>(provider.weak_from_this()),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()));
  });
  services.AddSingleton<LinearQuests::State::LinearQuestsManager>([](ServiceProvider& provider) {
    return std::make_shared<LinearQuests::State::LinearQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>());
  });
  services.AddSingleton<Haptic::HapticManager>();
  services.AddSingleton<PlayerStatistics::StatisticsManager>();
  // Without its definitions record the mob-wave arena has no wave.
  services.AddSingleton<GameModes::MobsWave::MobsWavesManager>([](ServiceProvider& provider) {
    return std::make_shared<GameModes::MobsWave::MobsWavesManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const GameModes::MobsWave::Data::MobsWavesDataContainer>(),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()),
        Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this()));
  });
  // Definitions without the festival give none.
  services.AddSingleton<Festivals::FestivalManager>([](ServiceProvider& provider) {
    return std::make_shared<Festivals::FestivalManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<Festivals::Data::FestivalDataContainer>(), provider.GetRequiredService<Rewards::RewardsManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(),
        provider.GetService<RecurringInGameEvents::RecurringEventsManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>(), provider.GetRequiredService<TimeManagement::LocalClock>());
  });
  // Without their definitions record the arena has no fake player, no reward and no bot.
  services.AddSingleton<FakeMultiplayer::FakeLeaderboardManager>([](ServiceProvider& provider) {
    const auto time = provider.GetRequiredService<TimeManagement::TimeTool>();
    return std::make_shared<FakeMultiplayer::FakeLeaderboardManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const FakeMultiplayer::Data::MultiplayerDataContainer>(), time,
        std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed()));
  });
  services.AddSingleton<FakeMultiplayer::FakeMultiplayerManager>([](ServiceProvider& provider) {
    return std::make_shared<FakeMultiplayer::FakeMultiplayerManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const FakeMultiplayer::Data::MultiplayerDataContainer>(),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()),
        Container::LazyDependency<Characteristics::CharacteristicsManager>(provider.weak_from_this()),
        std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed()));
  });
  // Without its definitions record no dungeon is ever available.
  services.AddSingleton<Dungeons::DungeonsManager>([](ServiceProvider& provider) {
    return std::make_shared<Dungeons::DungeonsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const Data::DungeonsDataContainer>(),
        provider.GetRequiredService<TimeManagement::TimeTool>());
  });
  // Without its definitions record no breakable object ever shows.
  services.AddSingleton<BreakableObjects::BreakableObjectManager>([](ServiceProvider& provider) {
    return std::make_shared<BreakableObjects::BreakableObjectManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const BreakableObjects::Data::BreakableObjectsDataContainer>(),
        Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this()),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Loot::LootSystem>(provider.weak_from_this()));
  });
  // Without its definitions record both kinds of app-open advert stay off.
  services.AddSingleton<AppOpen::AppOpenManager>([](ServiceProvider& provider) {
    return std::make_shared<AppOpen::AppOpenManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const AppOpen::Data::AppOpenDataContainer>(),
        provider.GetRequiredService<NoAds::NoAdsManager>(), provider.GetRequiredService<TimeManagement::TimeTool>());
  });
  services.AddSingleton<AdaptiveRV::AdaptiveRVManager>([](ServiceProvider& provider) {
    const Container::LazyDependency<BattleLogic::BattleManager> battle(provider.weak_from_this());
    AdaptiveRV::AdaptiveRVManager::Battle reads{
        [battle] {
          const auto manager = battle.Value();
          return manager && manager->IsChapterLoaded();
        },
        [battle] {
          const auto manager = battle.Value();
          return manager ? manager->ProgressionLevel() : 0;
        }};
    return std::make_shared<AdaptiveRV::AdaptiveRVManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<TimeManagement::TimeTool>(),
        provider.GetService<const AdaptiveRV::Data::AdaptiveRVDataContainer>(),
        Container::LazyDependency<Advertisement::AdvertisementManager>(provider.weak_from_this()), std::move(reads),
        Container::LazyDependency<TimeManagement::PauseManager>(provider.weak_from_this()));
  });
  services.AddSingleton<Achievements::AchievementManager>();
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeStatsManager,
                        BattleLogic::UpgradeStats::IUpgradeStatsManager>();
  services.AddSingleton<TimeManagement::PauseManager>();
  services.AddSingleton<TimeManagement::TimeManager, TimeManagement::IDayRestored>();
  services.AddSingleton<Talents::TalentManager, Talents::ITalentManager>();
  services.AddSingleton<Meta::StageReward::StageRewardManager>();
  services.AddSingleton<SpecialItemSale::SpecialItemSaleManager>([](ServiceProvider& provider) {
    return std::make_shared<SpecialItemSale::SpecialItemSaleManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this()),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()),
        Container::LazyDependency<Items::ItemsManager>(provider.weak_from_this()));
  });
  services.AddSingleton<Shop::ShopManager, Shop::IShopManager, Shop::IShopPurchases>([](ServiceProvider& provider) {
    Shop::ShopManager::Services shop;
    shop.Rewards = provider.GetRequiredService<Rewards::RewardsManager>();
    shop.Time = provider.GetRequiredService<TimeManagement::TimeTool>();
    shop.Talents = provider.GetService<Talents::TalentManager>();
    shop.Defs = provider.GetRequiredService<Defaults::DefsManager>();
    shop.Heroes = provider.GetService<Heroes::HeroesManager>();
    shop.Skins = provider.GetService<Heroes::HeroesSkinsManager>();
    shop.Iap = provider.GetService<Shop::IIapManager>();
    shop.Receipts = provider.GetService<const Shop::ReceiptValidator>();
    shop.Revenue = provider.GetService<Shop::IRevenueReport>();
    shop.Battle = Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this());
    shop.Items = Container::LazyDependency<Items::ItemsManager>(provider.weak_from_this());
    shop.Subscriptions =
        Container::LazyDependency<Subscription::SubscriptionStateManager>(provider.weak_from_this());
    shop.Currency = Container::LazyDependency<Currency::CurrencyManager>(provider.weak_from_this());
    shop.Ads = Container::LazyDependency<Advertisement::AdvertisementManager>(provider.weak_from_this());
    return std::make_shared<Shop::ShopManager>(provider.GetRequiredService<StateLoading::IStateProvider>(),
                                               provider.GetRequiredService<ILog>(),
                                               provider.GetRequiredService<Events::EventManager>(), std::move(shop));
  });
  services.AddSingleton<Rewards::RewardsManager>();
  services.AddSingleton<ReturnReward::ReturnRewardManager>([](ServiceProvider& provider) {
    return std::make_shared<ReturnReward::ReturnRewardManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()),
        Container::LazyDependency<TimeManagement::PauseManager>(provider.weak_from_this()));
  });
  services.AddSingleton<RestorableRewards::RestorableRewardsManager>([](ServiceProvider& provider) {
    return std::make_shared<RestorableRewards::RestorableRewardsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()));
  });
  services.AddSingleton<RateUs::RateUsManager>([](ServiceProvider& provider) {
    return std::make_shared<RateUs::RateUsManager>(
        provider.GetRequiredService<const Configurations::MainConfig>()->StoreUrl,
        provider.GetRequiredService<const TimeManagement::TimeTool>()->Source(),
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>());
  });
  services.AddSingleton<Offer::OfferManager>([](ServiceProvider& provider) {
    Offer::OfferManager::Services offers;
    offers.Time = provider.GetRequiredService<TimeManagement::TimeTool>();
    offers.LocalTime = provider.GetService<TimeManagement::LocalClock>();
    offers.Battle = Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this());
    offers.Statistics = Container::LazyDependency<PlayerStatistics::StatisticsManager>(provider.weak_from_this());
    offers.Inventory = Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this());
    offers.Shop = Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this());
    offers.Skins = Container::LazyDependency<Heroes::HeroesSkinsManager>(provider.weak_from_this());
    offers.IsPremiumPassBought = [pass = Container::LazyDependency<BattlePass::BattlePassManager>(
                                      provider.weak_from_this())] {
      const auto manager = pass.Value();
      return manager && manager->HasBoughtBattlePass();
    };
    return std::make_shared<Offer::OfferManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const Offer::Data::OfferDataContainer>(), std::move(offers));
  });
  services.AddSingleton<FortuneTeller::FortuneTellerManager>();
  services.AddSingleton<BattleLogic::EngineerManager>();
  services.AddSingleton<Chapters::ChapterSelectionManager>();
  services.AddSingleton<Meta::TimeReward::TimeRewardManager>();
  services.AddSingleton<BattleLogic::Mercenary::MercenaryManager>();
  services.AddSingleton<Loot::LootSystem>();
  services.AddSingleton<License::LicenseManager>();
  services.AddSingleton<Levels::LevelManager>();
  services.AddSingleton<Items::ItemsManager>();
  services.AddSingleton<Items::DefaultInventoryManager>();
  services.AddSingleton<Inventory::InventoryManager>();
  services.AddSingleton<Heroes::HeroesManager, Heroes::IHeroesManager>();
  services.AddSingleton<Heroes::HeroesSkinsManager, Heroes::IHeroesSkinsManager>();
  services.AddSingleton<Items::FreeResurrectionManager>();
  services.AddSingleton<Fusion::DeconstructManager>();
  services.AddSingleton<Equipment::EquipmentManager, Equipment::IEquipmentManager>();
  services.AddSingleton<Fusion::FusionManager>();
  services.AddSingleton<Energy::EnergyManager, Energy::IEnergyManager>();
  services.AddSingleton<Defaults::DefsManager>();
  // Definitions without the login rewards give tracks without days.
  services.AddSingleton<DailyRewards::DailyRewardsRegularManager>([](ServiceProvider& provider) {
    return std::make_shared<DailyRewards::DailyRewardsRegularManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(), provider.GetService<Rewards::RewardsManager>(),
        provider.GetService<Items::ItemsManager>(), provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<DailyRewards::Data::DailyRewardsDataContainer>(),
        Container::LazyDependency<DailyRewards::DailyRewardsStartManager>(provider.weak_from_this()));
  });
  services.AddSingleton<DailyRewards::DailyRewardsStartManager, DailyRewards::IDailyRewardsStartManager>(
      [](ServiceProvider& provider) {
        return std::make_shared<DailyRewards::DailyRewardsStartManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<TimeManagement::TimeTool>(), provider.GetService<Rewards::RewardsManager>(),
            provider.GetService<Items::ItemsManager>(), provider.GetRequiredService<Events::EventManager>(),
            provider.GetService<DailyRewards::Data::DailyRewardsDataContainer>(),
            provider.GetRequiredService<DailyRewards::DailyRewardsRegularManager>(),
            Container::LazyDependency<Analytics::IAnalyticsManager>(provider.weak_from_this()));
      });
  // Definitions without the daily quests give a day without quests.
  services.AddSingleton<DailyQuests::DailyQuestsManager>([](ServiceProvider& provider) {
    auto data = provider.GetService<DailyQuests::Data::DailyQuestDataContainer>();
    if (!data) data = std::make_shared<DailyQuests::Data::DailyQuestDataContainer>();
    return std::make_shared<DailyQuests::DailyQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<TimeManagement::TimeTool>(),
        provider.GetRequiredService<Rewards::RewardsManager>(), std::move(data),
        Container::LazyDependency<Talents::TalentManager>(provider.weak_from_this()),
        Container::LazyDependency<Chapters::ChaptersManager>(provider.weak_from_this()),
        Container::LazyDependency<Account::AccountManager>(provider.weak_from_this()),
        Container::LazyDependency<DailyRewards::IDailyRewardsStartManager>(provider.weak_from_this()));
  });
  services.AddSingleton<Currency::CurrencyManager, Currency::ICurrencyManager>();
  services.AddSingleton<Characters::CharactersManager>();
  services.AddSingleton<Characteristics::CharacteristicsManager>();
  // The rates are the scene side's table; a container without it reads 0 for every stage.
  services.AddSingleton<Chapters::StatisticChaptersManager>([](ServiceProvider& provider) {
    return std::make_shared<Chapters::StatisticChaptersManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<Chapters::IStatisticChaptersData>());
  });
  services.AddSingleton<Chapters::ChaptersManager, Chapters::IChaptersManager>();
  // Definitions without the battle pass give no season. Set up after the wallet and the
  // items, so that leftovers of an ended season it pays at start-up reach them.
  services.AddSingleton<BattlePass::BattlePassManager, BattlePass::IBattlePassFeatures>([](ServiceProvider& provider) {
    auto data = provider.GetService<BattlePass::BattlePassDataContainer>();
    if (!data) data = std::make_shared<BattlePass::BattlePassDataContainer>();
    return std::make_shared<BattlePass::BattlePassManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()),
        provider.GetRequiredService<Defaults::DefsManager>(),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()),
        provider.GetRequiredService<Currency::CurrencyManager>(), std::move(data));
  });
  services
      .AddSingleton<BattleLogic::BattleManager, BattleLogic::IBattleManager, BattleLogic::IBattleProgression>(
          [](ServiceProvider& provider) {
            return std::make_shared<BattleLogic::BattleManager>(
                provider.GetRequiredService<StateLoading::IStateProvider>(),
                provider.GetRequiredService<ILog>(), provider.GetRequiredService<Events::EventManager>(),
                provider.GetRequiredService<Currency::CurrencyManager>(),
                BattleLogic::BattleManager::Services::From(provider.weak_from_this()));
          });
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeShopManager>();
  services.AddSingleton<BattleLogic::ResurrectionManager>();
  services.AddSingleton<Audio::AudioManager>();
  services.AddSingleton<Advertisement::AdvertisementManager, Advertisement::IAdvertisementManager>(
      [](ServiceProvider& provider) {
        return std::make_shared<Advertisement::AdvertisementManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetService<ILog>(),
            provider.GetRequiredService<Events::EventManager>(),
            Advertisement::AdvertisementManager::Services::From(provider.weak_from_this()));
      });
  services.AddSingleton<Advertisement::AdvertisingRewardsManager>();
  services.AddSingleton<BattleLogic::ActiveEffects::ActiveEffectsManager>([](ServiceProvider& provider) {
    return std::make_shared<BattleLogic::ActiveEffects::ActiveEffectsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Events::EventManager>());
  });
  services.AddSingleton<Account::AccountManager, Account::IAccountManager>();
  services.AddSingleton<BattleLogic::Abilities::AbilitiesManager>([](ServiceProvider& provider) {
    auto chapters = provider.GetRequiredService<Chapters::ChaptersManager>();
    return std::make_shared<BattleLogic::Abilities::AbilitiesManager>(
        provider.GetRequiredService<Defaults::DefsManager>()->CommonData(),
        [chapters]() -> const std::vector<std::string>& { return chapters->AllChapterIds(); },
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>());
  });
  // The device's UTC clock, which the mercenaries' offline income reads.
  services.AddSingleton<TimeManagement::SystemClock>();
  // Real-money purchases go to the store the application root hands over (the local store on this
  // machine); without one every purchase fails with a result.
  services.AddSingleton<Shop::IAPManager, Shop::IIapManager>([](ServiceProvider& provider) {
    const auto identity = provider.GetService<const Shop::StoreIdentity>();
    return std::make_shared<Shop::IAPManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(), provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Heroes::HeroesManager>(),
        provider.GetRequiredService<Heroes::HeroesSkinsManager>(), provider.GetService<Shop::LocalStore>(),
        provider.GetService<Shop::IPurchaseScreen>(), identity ? identity->PackageName : std::string());
  });
  // The device's local date-time over the game clock's source: the settings' offset, or the system zone.
  services.AddSingleton<TimeManagement::LocalClock>([](ServiceProvider& provider) {
    const auto source = provider.GetRequiredService<TimeManagement::TimeTool>()->Source();
    const auto config = provider.GetService<const Configurations::MainConfig>();
    if (config && config->LocalUtcOffsetMinutes)
      return std::make_shared<TimeManagement::LocalClock>(source, std::chrono::minutes(*config->LocalUtcOffsetMinutes));
    return std::make_shared<TimeManagement::LocalClock>(source);
  });
}

}  // namespace

const Assembly& CoreAssembly::Get() {
  static const Assembly assembly{"CoreLogic", &RegisterManagers};
  return assembly;
}

}  // namespace TW::RH::CoreLogic::Container
