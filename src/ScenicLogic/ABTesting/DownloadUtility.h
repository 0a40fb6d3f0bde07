// Fetches texts over HTTP for the remote configuration and keeps them in a cache folder of the data
// folder. A transfer that stops moving is aborted by a watchdog that counts game time; an address that
// contains ".bytes" is gunzipped. Only https addresses are fetched (plain http only on this machine's
// loopback), bodies past a size limit fail, and only whole, valid UTF-8 texts are given or kept.
//
// A cached file "<cache>/<name>" has a sidecar "<name>.address" that names the address it came from. It
// is the current text of that address when it is non-empty, valid UTF-8, accepted by the caller's check,
// and its sidecar names the address asked for now. A usable file whose sidecar names another address, or
// that has expired (no sidecar), is still the last good text: it is replaced only by a newer download that
// has been read whole, never deleted for a failed one. An unusable file is deleted. Both files are written
// through a temporary file and a rename, the text first, so a cut write is never taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"

namespace TW::RH::ScenicLogic::ABTesting {

struct DownloadServices {
  // None without network: every download then fails at once.
  Engine::Http::IHttpClient* http = nullptr;
  // Waits of the watchdog, in game time. Must outlive every call.
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
  // The app's data folder; the cache folder lies directly under it.
  std::filesystem::path dataFolder;
  // The loop's clock: a transfer that has ended is taken on the next frame, not at the next progress
  // check. Must outlive every call.
  const Engine::Time* time = nullptr;
};

class DownloadUtility {
 public:
  static constexpr int32_t DownloadProgressCheckDelay = 2000;  // ms of game time between checks
  static constexpr float DownloadProgressCheckThreshold = 0.001f;
  static constexpr int32_t AttemptsToContinueDownload = 10;
  static constexpr const char* kCacheFolderName = "DownloadedFilesCache";
  static constexpr const char* kAddressSuffix = ".address";
  static constexpr double kCachedAssetTimeoutSeconds = 600.0;
  // The largest text taken by default: 32 MiB, gunzipped or not.
  static constexpr size_t kDefaultMaxBytes = size_t{32} << 20;

  // Whether the text is one the caller can use (for example, reads as a definitions document).
  using Check = std::function<bool(std::string_view)>;

  explicit DownloadUtility(DownloadServices services) : services_(std::move(services)) {}

  // GETs `url` with a request time-out of `timeoutSeconds`; the text, or none after a logged error
  // (refused address, network error, status other than 2xx, a stall of 11 checks, a body or gunzipped
  // text past `maxBytes`, a damaged gzip stream, text that is not UTF-8). `token` cancels the waits.
  [[nodiscard]] Engine::Tasks::Task<std::optional<std::string>> GetAssetAsync(
      std::string url, double timeoutSeconds, size_t maxBytes = kDefaultMaxBytes,
      Engine::Tasks::CancellationToken token = {}) const;
  // The cached file `fileName` when it is the current text of `url` (see above); no network is asked.
  [[nodiscard]] std::optional<std::string> ReadCachedAsset(std::string_view fileName, const std::string& url,
                                                           const Check& check = {}) const;
  // The last good text of `fileName`, whatever address it came from and expired or not; none when the
  // cache holds no usable one.
  [[nodiscard]] std::optional<std::string> ReadLastGoodAsset(std::string_view fileName,
                                                             const Check& check = {}) const;
  // ReadCachedAsset, else a download of `url` with a time-out of 600 s that replaces the cached file once
  // it has been read whole, is non-empty and is accepted by `check` (none accepts every text). None when
  // neither gives a usable text; the file already there then stays as it was. A cache that cannot be
  // written is logged and the text still given.
  [[nodiscard]] Engine::Tasks::Task<std::optional<std::string>> GetCachedAssetAsync(
      std::string fileName, std::string url, Check check = {}, size_t maxBytes = kDefaultMaxBytes,
      Engine::Tasks::CancellationToken token = {}) const;

  [[nodiscard]] std::filesystem::path GetDownloadCachePath() const {
    return services_.dataFolder / kCacheFolderName;
  }
  // Deletes the cache folder with everything in it; nothing when it does not exist.
  void ClearCache() const;
  // Marks every cached file out of date: each is downloaded again at its next use and stays the last
  // good text until a newer one has been read whole.
  void ExpireCache() const;
  // Deletes one cached file and its sidecar.
  void DeleteCachedFile(std::string_view fileName) const;

  // Whether `url` may be fetched: https, or http to 127.0.0.1, [::1] or localhost.
  [[nodiscard]] static bool IsAllowedAddress(std::string_view url);

 private:
  [[nodiscard]] Engine::Tasks::Task<std::optional<std::string>> Fetch(
      std::string url, double timeoutSeconds, size_t maxBytes, Engine::Tasks::CancellationToken token) const;
  // The usable text of `file`, when `url` is given only if its sidecar names it; an unusable file is
  // deleted with its sidecar.
  [[nodiscard]] std::optional<std::string> ReadUsableCache(const std::filesystem::path& file,
                                                           const std::string* url, const Check& check) const;

  DownloadServices services_;
};

// The small file operations of the cache.
class SerializeUtility {
 public:
  [[nodiscard]] static bool HasSerialized(const std::filesystem::path& path);
  // The whole file, or none when it does not exist or cannot be read.
  [[nodiscard]] static std::optional<std::string> Deserialize(const std::filesystem::path& path);
  // Writes `text` over the file through a temporary file and a rename, creating missing folders. Throws
  // std::system_error; the old file is then unchanged.
  static void Serialize(std::string_view text, const std::filesystem::path& path);
};

}  // namespace TW::RH::ScenicLogic::ABTesting
