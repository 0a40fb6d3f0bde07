// The rules layer's post-initialisation, which waits on the content start-up: the bundle loader's
// start-up steps from the container, the loader handed to the container, then the set-up of every
// manager in set-up order.
#pragma once

#include <memory>

#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/GameTask.h"

namespace TW::RH::CoreLogic::Container {

// The container must hold a GameTask<std::shared_ptr<AssetBundlesLoader>>. A failing start-up step or
// set-up fails the task; the managers after it are not set up. `manager` must outlive the task.
[[nodiscard]] Engine::Tasks::Task<> PostInitAsync(CoreLogicManager& manager);

}  // namespace TW::RH::CoreLogic::Container
