#include "CoreLogic/Chapters/StatisticChaptersManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterStatisticChaptersManager(ServiceCollection& services) {
  // The rates are the scene side's table; a container without it reads 0 for every stage.
  services.AddSingleton<Chapters::StatisticChaptersManager>([](ServiceProvider& provider) {
    return std::make_shared<Chapters::StatisticChaptersManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<Chapters::IStatisticChaptersData>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
