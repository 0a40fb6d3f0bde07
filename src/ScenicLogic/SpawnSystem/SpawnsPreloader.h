// Downloads, while the battle scene loads, the content bundles of every enemy the chapter's spawn points
// can produce (inactive points included, and every stage of a progressive point), so the first spawns
// need no download. It lives in the chapter's world; when that goes, it lets go of the bundles.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

class SpawnsPreloader final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.SpawnSystem.SpawnsPreloader";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override {
    Injection::ScenicInjector::Invoke(provider, *this, &SpawnsPreloader::Construct);
  }
  // `bundlesLoader` may be none (no content bundles): nothing is preloaded then.
  void Construct(std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader> bundlesLoader,
                 std::shared_ptr<Engine::Log> log) {
    bundlesLoader_ = std::move(bundlesLoader);
    log_ = std::move(log);
  }

  // The ids of every spawn point below this object.
  void CollectSpawnIds();
  // Preloads the bundle of every collected id, side by side, and waits for all of them.
  [[nodiscard]] Engine::Tasks::Task<void> PreloadAsync();
  void OnDestroy() override;

  [[nodiscard]] const std::set<std::string>& SpawnIds() const { return spawnIds_; }

 private:
  std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader> bundlesLoader_;
  std::shared_ptr<Engine::Log> log_;
  std::set<std::string> spawnIds_;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
