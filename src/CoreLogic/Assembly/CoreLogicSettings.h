// What the application root hands the rules container: the layers to take managers from and the shared
// services every manager may ask for.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/Assembly.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/StateLoading/IStateProvider.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Container {

struct CoreLogicSettings {
  // The rules layer first (CoreAssembly::Get()), then the presentation layer.
  std::vector<const Assembly*> Assemblies;
  std::shared_ptr<StateLoading::IStateProvider> StateProvider;
  std::shared_ptr<const Common::Definitions> AllData;
  std::shared_ptr<TimeManagement::TimeTool> Time;
  std::shared_ptr<ILog> Log;
  std::shared_ptr<const Configurations::MainConfig> Config;
  std::shared_ptr<CoreLogic::Events::EventManager> EventManager;
  // The ad network bridge installed into the advertising manager; none shows no ad.
  std::shared_ptr<Advertisement::IAdvertisementProvider> AdsProvider;
  // Carried along for the presentation side; the container does not read it.
  int32_t AssetBundlesVersion = 0;
};

}  // namespace TW::RH::CoreLogic::Container
