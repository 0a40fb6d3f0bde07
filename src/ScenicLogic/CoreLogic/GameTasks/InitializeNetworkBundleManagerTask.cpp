/*
 * Turns the packed settings and a content version into a ready bundle manager. InitializeAsync
 * reads the settings first, because both the manifest loader and the bundle loader are built from
 * them, then obtains a manifest and joins it with the bundle loader. Missing settings, or a
 * missing packed manifest when that one is needed, end the step with an exception.
 */
#include "ScenicLogic/CoreLogic/GameTasks/InitializeNetworkBundleManagerTask.h"

#include <stdexcept>

#include "ResourceSystem/Bundles/BundleResourceManager.h"
#include "ResourceSystem/TamberWorks/AssetBundlesManifestLoader.h"

namespace TW::RH::CoreLogic::GameTasks {

using Packages::ResourceSystem::AbstractBundleResourceManager;
using Packages::ResourceSystem::Bundles::AssetsBundlesLoader;
using Packages::ResourceSystem::Bundles::BundleResourceManager;
using Packages::ResourceSystem::Bundles::Configuration::BundlesConfig;
using Packages::ResourceSystem::Bundles::Configuration::BundlesManifest;

BundlesConfig InitializeNetworkBundleManagerTask::ReadBundlesConfig(const Engine::Resources& packedContent,
                                                                    const std::filesystem::path& dataFolder) {
  const auto settings = packedContent.LoadText(BundlesConfigName);
  if (!settings)
    throw std::runtime_error(std::string("packed settings ") + BundlesConfigName + " are missing");
  return BundlesConfig::FromJson(*settings, dataFolder);
}

Engine::Tasks::Task<std::shared_ptr<AbstractBundleResourceManager>>
InitializeNetworkBundleManagerTask::InitializeAsync() {
  // Kept in a member rather than a local, so the settings live as long as this step object, even
  // after the coroutine has ended.
  config_ = ReadBundlesConfig(services_.packedContent, services_.dataFolder);
  // A problem with the content server is logged and start-up goes on.
  if (const auto problem = config_->ContentServerProblem()) services_.log.Info(*problem);

  TamberWorks::AssetBundlesManifestLoader manifestLoader(*config_, services_.http, services_.scheduler,
                                                         services_.log);
  auto bundlesLoader =
      std::make_shared<AssetsBundlesLoader>(*config_, services_.http, services_.scheduler, services_.log);
  std::optional<BundlesManifest> manifest = co_await manifestLoader.Load(bundlesVersion_);
  // The packed copy is used when Load yields no manifest. It either returns one or throws, so the
  // dereference below has a value.
  if (!manifest) manifest = TryGetLocalManifest(bundlesVersion_);
  co_return std::make_shared<BundleResourceManager>(std::move(bundlesLoader), std::move(*manifest),
                                                    services_.scheduler, services_.log);
}

BundlesManifest InitializeNetworkBundleManagerTask::TryGetLocalManifest(int32_t version) const {
  // Version 7 gives the name "Config/BundlesManifest.7".
  const std::string name = "Config/BundlesManifest." + std::to_string(version);
  const auto text = services_.packedContent.LoadText(name);
  if (!text) throw std::runtime_error("packed manifest " + name + " is missing");
  auto manifest = BundlesManifest::Parse(*text);
  if (!manifest) throw std::runtime_error("packed manifest " + name + " is empty");
  return std::move(*manifest);
}

}  // namespace TW::RH::CoreLogic::GameTasks
