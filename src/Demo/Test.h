// The demonstration scene's check of the content bundles: from the packed "BundlesConfig" settings it reads
// the manifest (the cached one, else the content server's), then takes the scene object "Cube" out of its
// bundle and puts it in the scene. Without a manifest it logs "Failed to load manifest" and stops there.
// The engine draws no shadows, so its per-frame switching them off has nothing to do here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/SceneLoader.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::GameTasks {
struct BundleStartupServices;
}

namespace TW::RH {

class Test final : public ScenicLogic::Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "Test";
  static constexpr std::string_view kObjectName = "Cube";
  // The content version the game starts with.
  static constexpr int32_t kManifestVersion = 1;
  static constexpr double kManifestTimeoutSeconds = 10.0;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] Engine::Tasks::Task<void> LoadObjectAsync(Engine::Tasks::CancellationToken token);

  std::shared_ptr<const CoreLogic::GameTasks::BundleStartupServices> bundles_;
  std::shared_ptr<Engine::SceneLoader> loader_;
  std::optional<Engine::Tasks::CancellationSource> loading_;
};

}  // namespace TW::RH
