#include "CoreLogic/Container/CoreAssembly.h"

#include "CoreLogic/Container/CoreManagers.h"

namespace TW::RH::CoreLogic::Container {

namespace {

void RegisterManagers(ServiceCollection& services) {
  RegisterMetaManagers(services);
  RegisterItemsManagers(services);
  RegisterBattleManagers(services);
}

}  // namespace

const Assembly& CoreAssembly::Get() {
  static const Assembly assembly{"CoreLogic", &RegisterManagers};
  return assembly;
}

}  // namespace TW::RH::CoreLogic::Container
