/*
 * Loads one object from the content bundles and instantiates it, in a coroutine that Start
 * launches and nobody awaits. The component and the coroutine are tied only by a cancellation
 * token: OnDestroy cancels it, and the coroutine ends quietly at its next check. Because nobody
 * awaits the result, failures are caught and logged inside the coroutine.
 */
#include "Demo/Test.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Template.h"
#include "ResourceSystem/Asset.h"
#include "ResourceSystem/Bundles/BundleResourceManager.h"
#include "ResourceSystem/Bundles/Configuration/AssetBundleManifestCache.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeNetworkBundleManagerTask.h"

namespace TW::RH {

void Test::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bundles_ = provider.GetService<const CoreLogic::GameTasks::BundleStartupServices>();
  loader_ = provider.GetService<Engine::SceneLoader>();
}

void Test::Start() {
  // When a service is absent `loading_` stays empty, which is why OnDestroy tests it before
  // cancelling.
  if (!bundles_ || !loader_) return;
  loading_.emplace();
  Engine::Tasks::Forget(LoadObjectAsync(loading_->Token()));
}

void Test::OnDestroy() {
  // Cancelling must come before the reset, since the running task learns of the destruction only
  // through its token.
  if (loading_) loading_->Cancel();
  loading_.reset();
}

Engine::Tasks::Task<void> Test::LoadObjectAsync(Engine::Tasks::CancellationToken token) {
  // The component may go while a load is under way: the task keeps what it uses and looks at the token
  // after every wait.
  const auto bundles = bundles_;
  const auto loader = loader_;
  const std::string name(kObjectName);
  namespace Bundles = Packages::ResourceSystem::Bundles;
  try {
    const auto config = CoreLogic::GameTasks::InitializeNetworkBundleManagerTask::ReadBundlesConfig(
        bundles->packedContent, bundles->dataFolder);
    Bundles::Configuration::AssetBundleManifestCache manifests(config, bundles->http, bundles->log);
    // This wait takes a timeout but no token, so destroying the component does not cut it short;
    // the check after it ends the task.
    auto manifest = co_await manifests.Load(kManifestVersion, kManifestTimeoutSeconds);
    if (token.IsCancellationRequested()) co_return;
    if (!manifest) {
      bundles->log.Error("Failed to load manifest");
      co_return;
    }
    // The manager lives in the coroutine's frame and so outlasts the wait below; the manifest is
    // moved into it and must not be used afterwards.
    Bundles::BundleResourceManager manager(std::make_shared<Bundles::AssetsBundlesLoader>(
                                               config, bundles->http, bundles->scheduler, bundles->log),
                                           std::move(*manifest), bundles->scheduler, bundles->log);
    const auto asset = co_await manager.LoadAsync<Packages::ResourceSystem::TextAsset>(name, token);
    if (token.IsCancellationRequested()) co_return;
    // Thrown so that the handler below logs it, as "Failed to load Cube: Res Cube not found".
    if (!asset) throw std::runtime_error("Res " + name + " not found");
    (void)loader->Instantiate(Engine::Template{name, nlohmann::ordered_json::parse(asset->Text())});
  } catch (const Engine::Tasks::TaskCanceled&) {
    // The component went first.
  } catch (const std::exception& error) {
    // An error that arrives after cancellation is dropped, as nobody is waiting for the object any
    // more.
    if (!token.IsCancellationRequested()) bundles->log.Error("Failed to load " + name + ": " + error.what());
  }
}

}  // namespace TW::RH
