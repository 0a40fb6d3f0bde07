#include "ResourceSystem/TamberWorks/AssetBundlesManifestLoader.h"

#include <cmath>
#include <memory>

#include "ResourceSystem/Deferred.h"
#include "ResourceSystem/Files.h"
#include "ResourceSystem/LogSuccess.h"

namespace TamberWorks {

namespace fs = std::filesystem;
using TW::RH::Engine::Http::HttpRequest;
using TW::RH::Engine::Http::HttpRequestDef;
using TW::RH::Engine::Tasks::CancellationSource;
using TW::RH::Engine::Tasks::TaskScheduler;
using TW::RH::Packages::ResourceSystem::RunAfter;
using TW::RH::Packages::ResourceSystem::LogSuccess;
using TW::RH::Packages::ResourceSystem::ReadWholeFile;
using TW::RH::Packages::ResourceSystem::WriteFileAtomically;
using TW::RH::Packages::ResourceSystem::Bundles::Configuration::IsAllowedServerUrl;

namespace {

// The stall watchdog of one manifest request.
struct Watch {
  std::shared_ptr<HttpRequest> request;
  float lastProgress = 0.0f;
  int stalls = 0;
  // Cancelled when the request ends, dropping the pending check.
  CancellationSource checks;
};

void ScheduleCheck(TaskScheduler& scheduler, TW::RH::Engine::Log& log, const std::shared_ptr<Watch>& watch,
                   const std::string& url) {
  RunAfter(scheduler, AssetBundlesManifestLoader::DownloadProgressCheckDelay / 1000.0,
           [&scheduler, &log, weak = std::weak_ptr(watch), url] {
                                   const auto watch = weak.lock();
                                   if (!watch || watch->request->IsDone()) return;
                                   const float progress = watch->request->DownloadProgress();
                                   if (std::fabs(progress - watch->lastProgress) >
                                       AssetBundlesManifestLoader::DownloadProgressCheckThreshold) {
                                     watch->lastProgress = progress;
                                     watch->stalls = 0;
                                   } else if (++watch->stalls > AssetBundlesManifestLoader::AttemptsToContinueDownload) {
                                     log.Error("Aborting request to URL: " + url + " after " +
                                               std::to_string(watch->stalls) + " attempts");
                                     watch->request->Abort();
                                     return;
                                   }
                                   ScheduleCheck(scheduler, log, watch, url);
                                 },
           watch->checks.Token());
}

}  // namespace

AssetBundlesManifestLoader::AssetBundlesManifestLoader(BundlesConfig config, TW::RH::Engine::Http::IHttpClient* http,
                                                       TaskScheduler& scheduler, TW::RH::Engine::Log& log)
    : config_(std::move(config)), http_(http), scheduler_(scheduler), log_(log) {}

std::string AssetBundlesManifestLoader::GetFileNameFromVersion(int32_t version) {
  return "BundlesManifest." + std::to_string(version) + ".json";
}

fs::path AssetBundlesManifestLoader::GetLocalManifestPath(int32_t version) const {
  return config_.LocalGameConfigsCacheDirPath() / GetFileNameFromVersion(version);
}

std::string AssetBundlesManifestLoader::GetBundleManifestNetworkLoadPath(int32_t version) const {
  return config_.ManifestsCdnFullDir() + "/" + GetFileNameFromVersion(version);
}

AssetBundlesManifestLoader::Operation<std::optional<AssetBundlesManifestLoader::BundlesManifest>>
AssetBundlesManifestLoader::Load(int32_t version) {
  const fs::path path = GetLocalManifestPath(version);
  std::error_code error;
  if (fs::exists(path, error)) {
    try {
      const auto text = ReadWholeFile(path);
      if (!text) throw std::runtime_error("cannot read " + path.string());
      if (auto manifest = BundlesManifest::Parse(*text)) {
        return Operation<std::optional<BundlesManifest>>::FromValue(std::move(manifest));
      }
      // An empty cache file (a crash while writing one) would otherwise keep the download away for ever.
      throw std::runtime_error("cached manifest " + path.string() + " is empty");
    } catch (const std::exception& failure) {
      fs::remove(path, error);
      log_.Error(failure.what());
    }
  }
  return DownloadAssetAsync(version);
}

AssetBundlesManifestLoader::Operation<std::optional<AssetBundlesManifestLoader::BundlesManifest>>
AssetBundlesManifestLoader::DownloadAssetAsync(int32_t version) {
  Operation<std::optional<BundlesManifest>> result;
  if (const auto problem = config_.ContentServerProblem()) {
    log_.Info(*problem);
    result.Resolve(std::nullopt);
    return result;
  }
  const auto text = GetAssetAsync(GetBundleManifestNetworkLoadPath(version), WebRequestTimeout);
  text.Then([this, text, version, result]() mutable {
    const auto& body = text.Get();
    if (!body) {
      result.Resolve(std::nullopt);
      return;
    }
    try {
      auto manifest = BundlesManifest::Parse(*body);
      if (!manifest) throw std::runtime_error("downloaded manifest of version " + std::to_string(version) + " is empty");
      Save(*body, version);
      result.Resolve(std::move(manifest));
    } catch (const std::exception& failure) {
      log_.Error(failure.what());
      result.Resolve(std::nullopt);
    }
  });
  return result;
}

AssetBundlesManifestLoader::Operation<std::optional<std::string>> AssetBundlesManifestLoader::GetAssetAsync(
    const std::string& url, double timeoutSeconds) {
  Operation<std::optional<std::string>> result;
  if (!http_ || !IsAllowedServerUrl(url)) {
    log_.Error("Failed to get asset from url: " + url);
    result.Resolve(std::nullopt);
    return result;
  }
  try {
    auto watch = std::make_shared<Watch>();
    watch->request = http_->Get(HttpRequestDef::ToMemory(url, timeoutSeconds),
                                [this, watch, url, result](const HttpRequest& done) mutable {
                                  watch->checks.Cancel();
                                  LogSuccess(log_, "Download completed from URL: " + url);
                                  if (done.Response().success) {
                                    result.Resolve(done.Response().body);
                                    return;
                                  }
                                  log_.Error("Failed to get asset from url: " + url);
                                  result.Resolve(std::nullopt);
                                });
    watch->lastProgress = watch->request->DownloadProgress();
    ScheduleCheck(scheduler_, log_, watch, url);
  } catch (const std::exception& failure) {
    log_.Error("Exception: Try to download by url: " + url + " \n Error: " + failure.what());
    result.Resolve(std::nullopt);
  }
  return result;
}

void AssetBundlesManifestLoader::Save(std::string_view text, int32_t version) {
  try {
    WriteFileAtomically(GetLocalManifestPath(version), text);
    LogSuccess(log_, "Bundle Manifest of version " + std::to_string(version) + " saved to cache");
  } catch (const std::exception& failure) {
    log_.Error(std::string("Failed save Bundle Manifest to cache ") + failure.what());
  }
}

}  // namespace TamberWorks
