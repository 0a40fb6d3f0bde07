/*
 * Adds the managers for the shop views, saves, time, talents, rewards and the rating prompt to a
 * service collection as singletons. Two entries have factories that list the constructor arguments
 * by hand, so a change to either constructor must be repeated here. The configuration and the time
 * tool that one of them reads are not added by this function and must be registered elsewhere.
 */
#include "CoreLogic/Container/CoreManagers.h"

#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/Meta/StageReward/StageRewardManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "CoreLogic/Shop/ShopViewManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Container {

void RegisterMetaManagers(ServiceCollection& services) {
  services.AddSingleton<TaroCards::TaroCardsManager>();
  services.AddSingleton<Subscription::SubscriptionStateManager>();
  services.AddSingleton<ShopSpawn::ShopSpawnsManager>();
  services.AddSingleton<Shop::ShopViewManager>();
  // DefsManager is not in this list but in RegisterItemsManagers. That works because the factory
  // is given a ServiceProvider and does its lookups when it is called, not while the collection is
  // being filled.
  services.AddSingleton<ResistSystem::MobsResistancesManager>([](ServiceProvider& provider) {
    return std::make_shared<ResistSystem::MobsResistancesManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<CoreLogic::Events::EventManager>());
  });
  services.AddSingleton<QuickSave::QuickSaveManager>();
  services.AddSingleton<Roulette::RouletteManager>();
  services.AddSingleton<Haptic::HapticManager>();
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeStatsManager,
                        BattleLogic::UpgradeStats::IUpgradeStatsManager>();
  services.AddSingleton<TimeManagement::PauseManager>();
  // IDayRestored is a further service type for the time manager, so code that needs just that
  // interface does not have to name TimeManager.
  services.AddSingleton<TimeManagement::TimeManager, TimeManagement::IDayRestored>();
  services.AddSingleton<Talents::TalentManager, Talents::ITalentManager>();
  services.AddSingleton<Meta::StageReward::StageRewardManager>();
  services.AddSingleton<Rewards::RewardsManager>();
  // This constructor takes parts of services, not the services themselves: the store link option
  // out of the configuration and the source out of the time tool. StoreUrl is passed on as an
  // optional, so a configuration without that key delivers an empty one. The const in the two
  // lookups does not alter the key, as typeid ignores top-level const.
  services.AddSingleton<RateUs::RateUsManager>([](ServiceProvider& provider) {
    return std::make_shared<RateUs::RateUsManager>(
        provider.GetRequiredService<const Configurations::MainConfig>()->StoreUrl,
        provider.GetRequiredService<const TimeManagement::TimeTool>()->Source(),
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<CoreLogic::Events::EventManager>());
  });
  services.AddSingleton<FortuneTeller::FortuneTellerManager>();
  services.AddSingleton<BattleLogic::EngineerManager>();
}

}  // namespace TW::RH::CoreLogic::Container
