// Start-up step that builds the bundle manager of the running content version: settings from the packed
// content, the manifest from the cache, the content server or the packed copy, then the cache scan.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ResourceSystem/AbstractBundleResourceManager.h"
#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"
#include "ScenicLogic/GameTask.h"

namespace TW::RH::CoreLogic::GameTasks {

// What the content start-up reads and talks to. Everything must outlive the steps and their products.
struct BundleStartupServices {
  const Engine::Resources& packedContent;
  // The app's data folder; the caches live under it.
  std::filesystem::path dataFolder;
  // None without network.
  Engine::Http::IHttpClient* http = nullptr;
  Engine::Tasks::TaskScheduler& scheduler;
  Engine::Log& log;
};

class InitializeNetworkBundleManagerTask final
    : public ScenicLogic::GameTask<std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager>> {
 public:
  // The packed settings asset.
  static constexpr const char* BundlesConfigName = "BundlesConfig";

  InitializeNetworkBundleManagerTask(int32_t bundlesVersion, BundleStartupServices services)
      : bundlesVersion_(bundlesVersion), services_(std::move(services)) {}

  // The packed settings, their cache folders under `dataFolder`. Throws when they are missing or unreadable.
  [[nodiscard]] static Packages::ResourceSystem::Bundles::Configuration::BundlesConfig ReadBundlesConfig(
      const Engine::Resources& packedContent, const std::filesystem::path& dataFolder);

  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager>>
  InitializeAsync();
  // The packed "Config/BundlesManifest.{version}". Throws when it is missing or not a valid manifest.
  [[nodiscard]] Packages::ResourceSystem::Bundles::Configuration::BundlesManifest TryGetLocalManifest(
      int32_t version) const;

 protected:
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager>>
  OnRunAsync() override {
    return InitializeAsync();
  }

 private:
  const int32_t bundlesVersion_;
  BundleStartupServices services_;
  std::optional<Packages::ResourceSystem::Bundles::Configuration::BundlesConfig> config_;
};

}  // namespace TW::RH::CoreLogic::GameTasks
