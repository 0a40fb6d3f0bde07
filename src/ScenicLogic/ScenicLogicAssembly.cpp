#include "ScenicLogic/ScenicLogicAssembly.h"

#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Quality/QualityManager.h"

namespace TW::RH::ScenicLogic {

namespace {

// One line per presentation manager, in the layer's declaration order; a new manager goes in at its place.
void RegisterManagers(CoreLogic::Container::ServiceCollection& services) {
  services.AddSingleton<Localization::LocalizationManager>();
  services.AddSingleton<Quality::QualityManager>();
}

}  // namespace

const CoreLogic::Container::Assembly& ScenicLogicAssembly::Get() {
  static const CoreLogic::Container::Assembly assembly{"ScenicLogic", &RegisterManagers};
  return assembly;
}

}  // namespace TW::RH::ScenicLogic
