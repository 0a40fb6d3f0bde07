/*
 * Registers the start login track as a singleton, available both as its own class and as the
 * narrow interface that only tells whether its window can be shown.
 */
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Container {

void RegisterDailyRewardsStartManager(ServiceCollection& services) {
  services.AddSingleton<DailyRewards::DailyRewardsStartManager, DailyRewards::IDailyRewardsStartManager>(
      [](ServiceProvider& provider) {
        // The regular manager is resolved right here, which works because that manager looks up
        // the start track lazily. Keep one of the two directions lazy. Analytics is also looked up
        // late, when IsWindowAvailable asks for it.
        return std::make_shared<DailyRewards::DailyRewardsStartManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<TimeManagement::TimeTool>(),
            provider.GetService<Rewards::RewardsManager>(), provider.GetService<Items::ItemsManager>(),
            provider.GetRequiredService<Events::EventManager>(),
            provider.GetService<DailyRewards::Data::DailyRewardsDataContainer>(),
            provider.GetRequiredService<DailyRewards::DailyRewardsRegularManager>(),
            Container::LazyDependency<Analytics::IAnalyticsManager>(provider.weak_from_this()));
      });
}

}  // namespace TW::RH::CoreLogic::Container
