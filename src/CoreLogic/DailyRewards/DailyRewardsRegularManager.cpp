/*
 * Registers the regular login track as a singleton built from the service provider. Rewards, items
 * and definitions are optional lookups, while state, log, time and events are required.
 */
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Container {

void RegisterDailyRewardsRegularManager(ServiceCollection& services) {
  // Definitions without the login rewards give tracks without days.
  services.AddSingleton<DailyRewards::DailyRewardsRegularManager>([](ServiceProvider& provider) {
    // The start manager is passed as a lazy dependency because its own factory requires this
    // manager; resolving it here would make the two constructions depend on each other. The weak
    // pointer keeps this manager from owning the provider.
    return std::make_shared<DailyRewards::DailyRewardsRegularManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        provider.GetService<Rewards::RewardsManager>(), provider.GetService<Items::ItemsManager>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<DailyRewards::Data::DailyRewardsDataContainer>(),
        Container::LazyDependency<DailyRewards::DailyRewardsStartManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
