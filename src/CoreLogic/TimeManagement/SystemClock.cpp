#include "CoreLogic/TimeManagement/SystemClock.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterSystemClock(ServiceCollection& services) {
  // The device's UTC clock, which the mercenaries' offline income reads.
  services.AddSingleton<TimeManagement::SystemClock>();
}

}  // namespace TW::RH::CoreLogic::Container
