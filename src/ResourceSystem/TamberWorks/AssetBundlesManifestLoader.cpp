/*
 * Answers each request for a manifest with an Operation, first from the cache file and otherwise
 * through a download. Load hands over to DownloadAssetAsync, which has GetAssetAsync fetch the
 * text, parses it, passes it to Save and then resolves the operation. Failures on this path are
 * logged and resolve the operation to none, so callers test for an empty optional and need no
 * catch. A running download is paired with a Watch, whose repeated checks abort the request once
 * its progress stands still. The loader, scheduler and log must outlive a pending download, since
 * its callbacks use them.
 */
#include "ResourceSystem/TamberWorks/AssetBundlesManifestLoader.h"

#include <cmath>
#include <memory>

#include "ResourceSystem/Bundles/Configuration/ManifestCacheFile.h"
#include "ResourceSystem/Deferred.h"
#include "ResourceSystem/LogSuccess.h"

namespace TamberWorks {

using TW::RH::Engine::Http::HttpRequest;
using TW::RH::Engine::Http::HttpRequestDef;
using TW::RH::Engine::Tasks::CancellationSource;
using TW::RH::Engine::Tasks::TaskScheduler;
using TW::RH::Packages::ResourceSystem::LogSuccess;
using TW::RH::Packages::ResourceSystem::RunAfter;
using TW::RH::Packages::ResourceSystem::Bundles::Configuration::IsAllowedServerUrl;
using TW::RH::Packages::ResourceSystem::Bundles::Configuration::ReadCachedManifest;
using TW::RH::Packages::ResourceSystem::Bundles::Configuration::WriteCachedManifest;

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
  // The delay constant is in milliseconds: 2000 / 1000.0 gives 2.0 seconds, and the floating
  // divisor keeps fractions if the constant changes.
  RunAfter(
      scheduler, AssetBundlesManifestLoader::DownloadProgressCheckDelay / 1000.0,
      [&scheduler, &log, weak = std::weak_ptr(watch), url] {
        // The pending check holds only a weak pointer, so it does not keep the watch alive; a
        // watch that is gone or a finished request ends the chain, because nothing is scheduled
        // again.
        const auto watch = weak.lock();
        if (!watch || watch->request->IsDone()) return;
        const float progress = watch->request->DownloadProgress();
        // lastProgress moves only when the threshold is passed, so slow progress adds up across
        // looks: steps of 0.0004 count as stalls twice, then reach 0.0012 and reset the count. The
        // absolute value lets a drop in progress count as movement too.
        if (std::fabs(progress - watch->lastProgress) >
            AssetBundlesManifestLoader::DownloadProgressCheckThreshold) {
          watch->lastProgress = progress;
          watch->stalls = 0;
        } else if (++watch->stalls > AssetBundlesManifestLoader::AttemptsToContinueDownload) {
          // The count is raised before the comparison, so with a limit of 10 the eleventh look in
          // a row without movement aborts, about 22 seconds after progress was last recorded.
          log.Error("Aborting request to URL: " + url + " after " + std::to_string(watch->stalls) +
                    " attempts");
          watch->request->Abort();
          return;
        }
        // Each check schedules its successor, so at most one check per request is pending.
        ScheduleCheck(scheduler, log, watch, url);
      },
      watch->checks.Token());
}

}  // namespace

AssetBundlesManifestLoader::AssetBundlesManifestLoader(BundlesConfig config,
                                                       TW::RH::Engine::Http::IHttpClient* http,
                                                       TaskScheduler& scheduler, TW::RH::Engine::Log& log)
    : config_(std::move(config)), http_(http), scheduler_(scheduler), log_(log) {}

// The cache path and the download address both take their file name from here, so a change to the
// name affects both.
std::string AssetBundlesManifestLoader::GetFileNameFromVersion(int32_t version) {
  return TW::RH::Packages::ResourceSystem::Bundles::Configuration::ManifestFileName(version);
}

std::filesystem::path AssetBundlesManifestLoader::GetLocalManifestPath(int32_t version) const {
  return config_.LocalGameConfigsCacheDirPath() / GetFileNameFromVersion(version);
}

std::string AssetBundlesManifestLoader::GetBundleManifestNetworkLoadPath(int32_t version) const {
  return config_.ManifestsCdnFullDir() + "/" + GetFileNameFromVersion(version);
}

AssetBundlesManifestLoader::Operation<std::optional<AssetBundlesManifestLoader::BundlesManifest>>
AssetBundlesManifestLoader::Load(int32_t version) {
  if (auto cached = ReadCachedManifest(GetLocalManifestPath(version), log_)) {
    return Operation<std::optional<BundlesManifest>>::FromValue(std::move(cached));
  }
  return DownloadAssetAsync(version);
}

AssetBundlesManifestLoader::Operation<std::optional<AssetBundlesManifestLoader::BundlesManifest>>
AssetBundlesManifestLoader::DownloadAssetAsync(int32_t version) {
  Operation<std::optional<BundlesManifest>> result;
  // A configuration problem ends the download before any request is made, and is logged as
  // information rather than as an error.
  if (const auto problem = config_.ContentServerProblem()) {
    log_.Info(*problem);
    result.Resolve(std::nullopt);
    return result;
  }
  const auto text = GetAssetAsync(GetBundleManifestNetworkLoadPath(version), WebRequestTimeout);
  // The continuation resolves its own copy of the operation that is returned below, which relies
  // on copies sharing one outcome.
  text.Then([this, text, version, result]() mutable {
    const auto& body = text.Get();
    // No log is needed here: GetAssetAsync has already logged the reason for each empty result.
    if (!body) {
      result.Resolve(std::nullopt);
      return;
    }
    try {
      auto manifest = BundlesManifest::Parse(*body);
      // Thrown and caught within this function so that an empty manifest takes the same path as a
      // parse error: logged, not cached, resolved to none.
      if (!manifest)
        throw std::runtime_error("downloaded manifest of version " + std::to_string(version) + " is empty");
      // Parsing comes first so that text which is no manifest never reaches the cache, where a
      // later Load would look for it.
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
    // Created before the request so that the completion callback can capture it; the request is
    // filled in from what Get returns.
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
    // Sets the starting point, so the first look measures the change since the request began.
    watch->lastProgress = watch->request->DownloadProgress();
    ScheduleCheck(scheduler_, log_, watch, url);
  } catch (const std::exception& failure) {
    log_.Error("Exception: Try to download by url: " + url + " \n Error: " + failure.what());
    result.Resolve(std::nullopt);
  }
  return result;
}

// Gives no result back, so DownloadAssetAsync delivers the parsed manifest whether or not the
// write succeeded.
void AssetBundlesManifestLoader::Save(std::string_view text, int32_t version) {
  if (WriteCachedManifest(GetLocalManifestPath(version), text, log_)) {
    LogSuccess(log_, "Bundle Manifest of version " + std::to_string(version) + " saved to cache");
  }
}

}  // namespace TamberWorks
