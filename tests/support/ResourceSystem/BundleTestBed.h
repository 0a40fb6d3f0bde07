// What the content-bundle tests share: a fresh data folder, a recording log, the content scheduler on the
// test's own clock, the local HTTP server and the real curl client posting into the test's main queue.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Files/AtomicFile.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"
#include "LocalHttpServer.h"
#include "Platform/Http/CurlHttpClient.h"
#include "ResourceSystem/Bundles/BundlePacker.h"
#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "ResourceSystem/Files.h"
#include "TempDir.h"
#include "TestMainQueue.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

class BundleTestBed {
 public:
  using BundleInfo = Packages::ResourceSystem::Bundles::Configuration::BundleInfo;
  using BundlesConfig = Packages::ResourceSystem::Bundles::Configuration::BundlesConfig;

  BundleTestBed() {
    log.SetCapturesStack(Engine::LogType::Error, false);
    logConnection = log.MessageLogged.Connect([this](const Engine::LogMessage& m) { messages.push_back(m); });
  }

  [[nodiscard]] BundlesConfig Config() const { return ConfigWithServer(server.BaseUrl()); }
  [[nodiscard]] BundlesConfig ConfigWithServer(std::string cdnUrl) const {
    return BundlesConfig({.dataFolder = dataDir,
                          .cdnUrl = std::move(cdnUrl),
                          .bundlesSubDir = "bundles",
                          .manifestSubDir = "manifests",
                          .localGameConfigsCacheDirPath = "Configs",
                          .localCacheDir = "Cache"});
  }

  // Server path of a bundle file.
  [[nodiscard]] static std::string BundlePath(const std::string& name, int32_t version) {
    return "/bundles/Android/" + Packages::ResourceSystem::Bundles::BundleServerFileName(name, version);
  }
  [[nodiscard]] std::filesystem::path CacheFile(const std::string& name, int32_t version) const {
    return dataDir.string() + "/GameData/Ab/" + name + "_" + std::to_string(version);
  }

  // Packs tests/fixtures/Bundles/<name> as bundle <name> of `version` and puts it on the server.
  BundleInfo PackAndServe(const std::string& name, int32_t version, bool scenes = false) {
    const auto file =
        dataDir / "packed" / Packages::ResourceSystem::Bundles::BundleServerFileName(name, version);
    BundleInfo info = Packages::ResourceSystem::Bundles::PackBundle(FixturesDir() / "Bundles" / name, name,
                                                                    version, file, scenes);
    server.ServeFile(BundlePath(name, version), file);
    return info;
  }
  // Puts the packed file of a bundle into the cache folder, as an earlier run would have left it.
  void PutInCache(const std::string& name, int32_t version) {
    const auto source =
        dataDir / "packed" / Packages::ResourceSystem::Bundles::BundleServerFileName(name, version);
    std::filesystem::create_directories(CacheFile(name, version).parent_path());
    std::filesystem::copy_file(source, CacheFile(name, version),
                               std::filesystem::copy_options::overwrite_existing);
  }

  // Moves the clock by one frame of `seconds` and runs the task scheduler's update.
  void Advance(double seconds) {
    time.BeginFrame(seconds);
    scheduler.RunPhase(Engine::FramePhase::Update, time);
  }
  // Frames of a quarter second, each after what worker threads posted, until `done` holds.
  template <class Done>
  bool RunUntil(Done done, int maxRounds = 2000) {
    return queue.RunUntil(
        done, [this] { Advance(kFrameSeconds); }, maxRounds);
  }

  [[nodiscard]] bool Logged(Engine::LogType type, const std::string& part) const {
    return std::any_of(messages.begin(), messages.end(), [&](const Engine::LogMessage& m) {
      return m.type == type && m.text.find(part) != std::string::npos;
    });
  }
  // Regular files anywhere under the bundle cache folder.
  [[nodiscard]] std::vector<std::string> FilesInBundleCache() const {
    std::vector<std::string> files;
    const std::filesystem::path root = dataDir.string() + "/GameData/Ab";
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
      if (it->is_regular_file()) files.push_back(it->path().lexically_relative(root).string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  static constexpr double kFrameSeconds = 0.25;

  Tests::TempDir dir;
  std::filesystem::path dataDir = dir.Path();
  Engine::Log log;
  std::vector<Engine::LogMessage> messages;
  Common::Connection logConnection;
  Engine::Time time;
  Engine::Tasks::TaskScheduler scheduler{time};
  TestMainQueue queue;
  LocalHttpServer server;
  Platform::Http::CurlHttpClient http{[this](std::function<void()> work) { queue.Post(std::move(work)); }};
};

}  // namespace TW::RH::Tests
