/*
 * Keeps bundle files in a cache folder, downloads those that are missing and opens them as
 * AssetBundle objects. A load first checks the cached file by size, downloads it if needed, then
 * opens it on a later scheduler turn, where checksum and name are verified; a file that fails
 * there is deleted and fetched again for a limited number of cycles. Each transfer is a Download
 * object that repeats failed requests by itself and is kept alive by its own callbacks, while the
 * loader holds it weakly. Loaded bundles are shared through loaded_ until UnloadBundle.
 */
#include "ResourceSystem/Bundles/AssetsBundlesLoader.h"

#include <cmath>

#include "Common/Files/AtomicFile.h"
#include "ResourceSystem/Deferred.h"
#include "ResourceSystem/Files.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

namespace fs = std::filesystem;
using Configuration::BundleInfo;
using Configuration::BundlesManifest;
using Engine::Http::HttpRequest;
using Engine::Http::HttpRequestDef;
using Engine::Tasks::CancellationRegistration;
using Engine::Tasks::CancellationSource;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::TaskCanceled;

namespace {

// Downloads in progress write here, one file each, and are moved into the cache folder when complete.
constexpr const char* kPartialFolder = ".part";
// Names what wrote the response into the file, at the end of a failed attempt's log line.
constexpr std::string_view kDownloadTargetTypeName = "DownloadHandlerFile";

bool IsClientError(int64_t status) {
  return status >= 400 && status < 500;
}

// The part of a cache file name before its last "_", or the whole name when it has none.
std::string BundleNameOfFile(const std::string& fileName) {
  // Cuts at the last "_", because names may contain some themselves: "ui_main_12" gives "ui_main".
  const size_t cut = fileName.rfind('_');
  return cut == std::string::npos ? fileName : fileName.substr(0, cut);
}

}  // namespace

// One download of one bundle file: attempts, pauses between them, progress, cancellation.
class AssetsBundlesLoader::Download : public std::enable_shared_from_this<Download> {
 public:
  // Publishes the progress object on the bundle at once, so it can be watched before the first
  // request starts.
  Download(AssetsBundlesLoader& owner, std::shared_ptr<BundleAssetInfo> bundle, CancellationToken token,
           fs::path partial)
      : owner_(&owner), bundle_(std::move(bundle)), token_(std::move(token)), partial_(std::move(partial)) {
    const BundleInfo& info = bundle_->BundleInfo;
    url_ = owner.DownloadUrl(info.BundleName, info.Version);
    target_ = owner.CacheFilePath(info.BundleName, info.Version);
    progress_ = std::make_shared<LoadingElement>();
    progress_->BytesToLoad = info.Size;
    progress_->InLoading = true;
    bundle_->DownloadingBundleInfo = progress_;
  }

  [[nodiscard]] Operation<Unit> Result() const { return result_; }

  void Start() {
    // Held weakly, so a long-lived token does not keep a finished download alive.
    cancelRegistration_ = token_.Register([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->OnCancel();
    });
    if (!finished_ && !token_.IsCancellationRequested()) Attempt();
  }

  // The owner is going away: stop without completing.
  void Orphan() {
    // Clearing owner_ before the abort makes OnResponse return at once should the abort call it,
    // and finished_ stops OnCancel and the timers. The result stays pending for good.
    StopTimers();
    owner_ = nullptr;
    finished_ = true;
    if (request_) request_->Abort();
  }

 private:
  void Attempt() {
    ++attempt_;
    std::error_code ignored;
    // The folder may be gone, since GetDownloadedBundles deletes it when no download is listed.
    fs::create_directories(partial_.parent_path(), ignored);
    // The callback holds the download strongly, because downloads_ has just a weak pointer to it.
    request_ =
        owner_->http_->Get(HttpRequestDef::ToFile(url_, partial_, owner_->policy_.requestTimeoutSeconds),
                           [self = shared_from_this()](const HttpRequest& done) { self->OnResponse(done); });
    SchedulePoll();
  }

  // A one-shot timer that sets itself again after each check, until the download finishes or has
  // no request. It holds the download weakly, so polling alone does not prolong its life.
  void SchedulePoll() {
    RunAfter(
        owner_->scheduler_, owner_->policy_.progressPollSeconds,
        [weak = weak_from_this()] {
          const auto self = weak.lock();
          if (!self || self->finished_ || !self->request_) return;
          self->UpdateProgress(*self->request_);
          self->SchedulePoll();
        },
        timers_.Token());
  }

  void UpdateProgress(const HttpRequest& request) {
    progress_->LoadedBytes = request.BytesReceived();
    progress_->Progress = static_cast<float>(static_cast<double>(progress_->LoadedBytes) /
                                             static_cast<double>(progress_->BytesToLoad));
  }

  // A cancelled source stays cancelled, so a fresh one is needed for the retry pause and the next
  // attempt's polling.
  void StopTimers() {
    timers_.Cancel();
    timers_ = CancellationSource();
  }

  void OnResponse(const HttpRequest& done) {
    // Drops answers that arrive after Orphan or that belong to a request other than the current
    // one.
    if (!owner_ || request_.get() != &done) return;
    UpdateProgress(done);
    // With request_ empty, a cancellation during the retry pause finishes the download directly
    // instead of waiting for an abort.
    request_.reset();
    StopTimers();
    // Cancellation wins over the response: even a complete file is not moved into the cache then.
    // This is also where an abort begun by OnCancel ends.
    if (token_.IsCancellationRequested()) {
      Finish(std::make_exception_ptr(TaskCanceled()));
      return;
    }
    const auto& response = done.Response();
    std::string error = response.error;
    if (response.success) {
      std::error_code sizeError;
      const auto size = fs::file_size(partial_, sizeError);
      // The file must have exactly the manifest's size before it replaces the cached one. With a
      // Size of 1000, a response of 990 bytes counts as a failed attempt even though the request
      // succeeded.
      if (!sizeError && static_cast<int64_t>(size) == bundle_->BundleInfo.Size) {
        try {
          Common::Files::ReplaceFileAtomically(partial_, target_);
          Finish(nullptr);
          return;
        } catch (const std::exception& replaceError) {
          error = replaceError.what();
        }
      } else {
        error = "received " + std::to_string(size) + " bytes, expected " +
                std::to_string(bundle_->BundleInfo.Size);
      }
      std::error_code ignored;
      fs::remove(partial_, ignored);
    }
    owner_->log_.Info(error + " " + url_ + "  " + std::string(kDownloadTargetTypeName));
    // A 4xx status ends the download at once. Other failures, a wrong size or a failed move among
    // them, are repeated until maxAttempts is reached.
    if (IsClientError(response.status) || attempt_ >= owner_->policy_.maxAttempts) {
      Finish(std::make_exception_ptr(BundleDownloadError("download of bundle " + bundle_->BundleAssetName +
                                                             " failed after " + std::to_string(attempt_) +
                                                             " attempt(s): " + error,
                                                         response.status)));
      return;
    }
    // attempt_ is 1 after the first failure, so the first pause is unscaled. With a first pause of
    // 2 seconds and a factor of 3, the pauses are 2, 6 and 18 seconds.
    const double pause =
        owner_->policy_.firstRetryPauseSeconds * std::pow(owner_->policy_.retryPauseFactor, attempt_ - 1);
    // The timer keeps the download alive through the pause; nothing else holds it then.
    RunAfter(
        owner_->scheduler_, pause,
        [self = shared_from_this()] {
          if (!self->finished_) self->Attempt();
        },
        timers_.Token());
  }

  void OnCancel() {
    if (finished_) return;
    if (request_) {
      // Finish once the back-end confirms the abort, so the partial file is gone by then.
      request_->Abort();
      return;
    }
    // No request is running here, so the download is between attempts and no response would come
    // to finish it.
    StopTimers();
    Finish(std::make_exception_ptr(TaskCanceled()));
  }

  void Finish(std::exception_ptr error) {
    // The state is settled before the result completes, so continuations find InLoading false and,
    // on success, Progress at 1.
    finished_ = true;
    progress_->InLoading = false;
    if (!error) progress_->Progress = 1.0f;
    cancelRegistration_.Reset();
    if (error) {
      result_.Fail(error);
    } else {
      result_.Resolve(Unit{});
    }
  }

  // Null after Orphan; OnResponse tests it before use.
  AssetsBundlesLoader* owner_;
  std::shared_ptr<BundleAssetInfo> bundle_;
  CancellationToken token_;
  fs::path partial_;
  fs::path target_;
  std::string url_;
  std::shared_ptr<LoadingElement> progress_;
  std::shared_ptr<HttpRequest> request_;
  Operation<Unit> result_;
  CancellationRegistration cancelRegistration_;
  // Cancelled to drop the pending progress check and retry pause.
  CancellationSource timers_;
  int attempt_ = 0;
  bool finished_ = false;
};

// The cache folder is taken from config_, since the parameter has already been moved from. `http`
// may be null: bundles already in the cache still load, and downloads fail with an error.
AssetsBundlesLoader::AssetsBundlesLoader(Configuration::BundlesConfig config, Engine::Http::IHttpClient* http,
                                         Engine::Tasks::TaskScheduler& scheduler, Engine::Log& log,
                                         DownloadPolicy policy)
    : config_(std::move(config)),
      http_(http),
      scheduler_(scheduler),
      log_(log),
      policy_(policy),
      cacheDir_(config_.DataFolder().string() + "/GameData/Ab") {}

// Requests and retry timers can keep downloads alive beyond the loader, so each one still living
// must let go of its pointer to it.
AssetsBundlesLoader::~AssetsBundlesLoader() {
  for (const auto& weak : downloads_) {
    if (const auto download = weak.lock()) download->Orphan();
  }
}

// Version 3 of "ui" becomes "ui_3" in the cache folder. A name that fails either check throws, so
// callers get no path outside that folder.
fs::path AssetsBundlesLoader::CacheFilePath(const std::string& bundleName, int32_t version) const {
  fs::path path = cacheDir_.string() + "/" + bundleName + "_" + std::to_string(version);
  if (!Configuration::IsSafeBundleName(bundleName) || !IsPathInside(cacheDir_, path)) {
    throw std::runtime_error("bundle name " + bundleName + " leaves the cache folder");
  }
  return path;
}

// The serial gives each download its own file, such as "ui_3.1" and "ui_3.2", so two downloads of
// one bundle do not write over each other.
fs::path AssetsBundlesLoader::PartialFilePath(const std::string& bundleName, int32_t version) {
  return cacheDir_ / kPartialFolder /
         (CacheFilePath(bundleName, version).filename().string() + "." + std::to_string(++partialSerial_));
}

std::string AssetsBundlesLoader::DownloadUrl(const std::string& bundleName, int32_t version) const {
  return config_.BundlesCdnUrlFull() + "/" + kBundlePlatformFolder + "/" +
         Configuration::EncodeUrlPart(BundleServerFileName(bundleName, version));
}

// Finds the manifest's bundles that are in the cache, under their manifest keys. It also changes
// the folder, because ValidateAssetBundle deletes the files of a bundle that does not match.
std::unordered_map<std::string, BundleInfo> AssetsBundlesLoader::GetDownloadedBundles(
    const BundlesManifest& manifest) {
  // Left-overs of downloads that an earlier run did not finish.
  if (downloads_.empty()) {
    std::error_code ignored;
    fs::remove_all(cacheDir_ / kPartialFolder, ignored);
  }
  std::unordered_map<std::string, BundleInfo> downloaded;
  for (const auto& [key, info] : manifest.BundlesInfoDictionary()) {
    if (ValidateAssetBundle(info.BundleName, info)) downloaded.emplace(key, info);
  }
  return downloaded;
}

// Compares just presence and size; the checksum is left to the load. On a mismatch it removes the
// bundle's cached files of all versions: asking for "ui" version 4 deletes "ui_3" but leaves
// "ui_main_3", whose name part differs.
bool AssetsBundlesLoader::ValidateAssetBundle(const std::string& bundleName, const BundleInfo& info) {
  const fs::path file = CacheFilePath(bundleName, info.Version);
  std::error_code error;
  if (fs::is_regular_file(file, error) && static_cast<int64_t>(fs::file_size(file, error)) == info.Size &&
      !error) {
    return true;
  }
  if (!fs::is_directory(cacheDir_, error)) return false;
  // Paths are gathered first, so the folder is not changed while it is being walked.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(cacheDir_, error)) {
    if (entry.is_regular_file() && BundleNameOfFile(entry.path().filename().string()) == bundleName) {
      stale.push_back(entry.path());
    }
  }
  for (const auto& path : stale) fs::remove(path, error);
  return false;
}

Operation<Unit> AssetsBundlesLoader::DownloadBundleFileIfNotValid(std::shared_ptr<BundleAssetInfo> bundle,
                                                                  CancellationToken token) {
  if (ValidateAssetBundle(bundle->BundleInfo.BundleName, bundle->BundleInfo)) {
    // Nothing is downloaded, but watchers of the bundle still need a progress object, here one
    // already complete.
    auto done = std::make_shared<LoadingElement>();
    done->BytesToLoad = bundle->BundleInfo.Size;
    done->Progress = 1.0f;
    bundle->DownloadingBundleInfo = done;
    return Operation<Unit>::FromValue(Unit{});
  }
  return DownloadBundleFile(std::move(bundle), std::move(token));
}

Operation<Unit> AssetsBundlesLoader::DownloadBundleFile(std::shared_ptr<BundleAssetInfo> bundle,
                                                        CancellationToken token) {
  // These problems are reported through the returned operation, with status 0 because no response
  // exists.
  const auto problem = config_.ContentServerProblem();
  if (problem || !http_) {
    auto failed = std::make_shared<LoadingElement>();
    failed->BytesToLoad = bundle->BundleInfo.Size;
    bundle->DownloadingBundleInfo = failed;
    return Operation<Unit>::FromError(std::make_exception_ptr(BundleDownloadError(
        "cannot download bundle " + bundle->BundleAssetName + ": " + problem.value_or("no HTTP client"), 0)));
  }
  const BundleInfo& info = bundle->BundleInfo;
  auto download = std::make_shared<Download>(*this, bundle, std::move(token),
                                             PartialFilePath(info.BundleName, info.Version));
  // Finished downloads leave expired pointers behind, which are swept out here before the next one
  // is added.
  std::erase_if(downloads_, [](const auto& weak) { return weak.expired(); });
  // Listed before the start, so the destructor can reach it from its first request on.
  downloads_.push_back(download);
  download->Start();
  return download->Result();
}

Operation<std::shared_ptr<AssetBundle>> AssetsBundlesLoader::DownloadAndLoadAssetBundle(
    std::shared_ptr<BundleAssetInfo> bundle, CancellationToken token) {
  Operation<std::shared_ptr<AssetBundle>> result;
  LoadCycle(std::move(bundle), std::move(token), 1, result);
  return result;
}

// One round of download and load, with `cycle` counting from 1. If maxLoadCycles is 2, a failed
// first load deletes the file and starts cycle 2; a second failure ends with "after 2
// download(s)".
void AssetsBundlesLoader::LoadCycle(std::shared_ptr<BundleAssetInfo> bundle, CancellationToken token,
                                    int cycle, Operation<std::shared_ptr<AssetBundle>> result) {
  const Operation<Unit> download = DownloadBundleFileIfNotValid(bundle, token);
  download.Then([this, bundle, token, cycle, result, download]() mutable {
    if (download.Failed()) {
      // Passed on without a new cycle, as the download has already made its own attempts.
      result.Fail(download.Error());
      return;
    }
    const BundleInfo& info = bundle->BundleInfo;
    const auto load = LoadBundleFromFileAsync(CacheFilePath(info.BundleName, info.Version), info);
    load.Then([this, bundle, token, cycle, result, load]() mutable {
      // A bundle that did load is delivered even if the token was cancelled meanwhile;
      // cancellation is looked at after a failed load.
      if (const auto& loaded = load.Get()) {
        bundle->Bundle = loaded;
        result.Resolve(loaded);
        return;
      }
      if (token.IsCancellationRequested()) {
        result.Fail(TaskCanceled());
        return;
      }
      // Without this the next cycle would accept the same file again, since validation looks at
      // its size alone.
      RemoveAssetBundleFile(bundle->BundleInfo.BundleName, bundle->BundleInfo);
      if (cycle >= policy_.maxLoadCycles) {
        result.Fail(BundleLoadError("bundle " + bundle->BundleAssetName + " failed to load after " +
                                    std::to_string(cycle) + " download(s)"));
        return;
      }
      LoadCycle(bundle, token, cycle + 1, result);
    });
  });
}

Operation<std::shared_ptr<AssetBundle>> AssetsBundlesLoader::LoadBundleFromFileAsync(const fs::path& path,
                                                                                     const BundleInfo& info) {
  Operation<std::shared_ptr<AssetBundle>> result;
  // Runs on a later scheduler turn, so path and info are captured by copy; the caller's path is a
  // temporary that is gone by then. Failure arrives as a null bundle, not as a failed operation.
  RunAfter(scheduler_, 0.0, [this, path, info, result]() mutable {
    std::shared_ptr<AssetBundle> bundle;
    if (!TryLoadBundleFromFile(path, info, bundle)) bundle = nullptr;
    result.Resolve(std::move(bundle));
  });
  return result;
}

// Loads at once in the caller's turn, with no download or second try: a file that fails is removed
// and null is returned.
std::shared_ptr<AssetBundle> AssetsBundlesLoader::LoadBundleFromFile(const std::string& bundleName,
                                                                     const BundleInfo& info) {
  const fs::path path = CacheFilePath(bundleName, info.Version);
  std::shared_ptr<AssetBundle> bundle;
  if (TryLoadBundleFromFile(path, info, bundle)) return bundle;
  log_.Error("failed to load bundle " + bundleName + " from path " + path.string() + ". file was removed");
  RemoveAssetBundleFile(bundleName, info);
  return nullptr;
}

bool AssetsBundlesLoader::TryLoadBundleFromFile(const fs::path& path, const BundleInfo& info,
                                                std::shared_ptr<AssetBundle>& bundle) {
  // An already loaded bundle is matched by name alone and shared, without looking at the file,
  // version or checksum.
  for (const auto& loaded : loaded_) {
    if (loaded->Name() == info.BundleName) {
      bundle = loaded;
      return true;
    }
  }
  try {
    auto opened = AssetBundle::LoadFromFile(path, info.Crc);
    // The name inside the file must match, because the search above relies on it to find the
    // bundle again.
    if (opened->Name() != info.BundleName) {
      throw BundleLoadError("bundle file " + path.string() + " carries the name " + opened->Name());
    }
    loaded_.push_back(opened);
    bundle = std::move(opened);
    return true;
  } catch (const std::exception& error) {
    log_.Error(error.what());
    bundle = nullptr;
    return false;
  }
}

void AssetsBundlesLoader::RemoveAssetBundleFile(const std::string& bundleName, const BundleInfo& info) {
  std::error_code ignored;
  fs::remove(CacheFilePath(bundleName, info.Version), ignored);
}

// Lists cached versions by bundle name: "ui_main_12" adds 12 under "ui_main". A missing cache
// folder gives an empty map, and the folder of partial files is skipped because it is not a
// regular file.
std::map<std::string, std::vector<int32_t>> AssetsBundlesLoader::GetAllCachedBundles() const {
  std::map<std::string, std::vector<int32_t>> cached;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(cacheDir_, error)) {
    if (!entry.is_regular_file()) continue;
    const std::string fileName = entry.path().filename().string();
    const size_t cut = fileName.rfind('_');
    if (cut == std::string::npos)
      throw std::runtime_error("find bundle with wrong version. file name : " + fileName);
    const std::string versionText = fileName.substr(cut + 1);
    size_t used = 0;
    int32_t version = 0;
    try {
      version = std::stoi(versionText, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // `used` is how many characters stoi read. For "ui_3x" it is 1 of 2, so the name is refused
    // rather than taken as version 3.
    if (versionText.empty() || used != versionText.size()) {
      throw std::runtime_error("can not parse version iof bundle. file name : " + fileName);
    }
    cached[fileName.substr(0, cut)].push_back(version);
  }
  return cached;
}

void AssetsBundlesLoader::UnloadBundle(const std::shared_ptr<AssetBundle>& bundle, bool destroyObjects) {
  bundle->Unload(destroyObjects);
  // Once it is off the list, the next load of this name reads the file again.
  std::erase(loaded_, bundle);
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
