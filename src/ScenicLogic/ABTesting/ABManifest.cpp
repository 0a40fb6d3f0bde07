/*
 * Fetches the list of A/B entries and picks the one for the running game version. Init must finish
 * before the lookup means anything: it replaces the list with what DownloadManifest read, or with
 * an empty list on failure. GetAbInfo works in either case, because it falls back to a default
 * entry prepared by the constructor.
 */
#include "ScenicLogic/ABTesting/ABManifest.h"
#include "Common/Json/JsonIo.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonText.h"

namespace TW::RH::ScenicLogic::ABTesting {

ABManifest::ABManifest(const DownloadUtility& download, Engine::Log& log, std::string manifestUrl,
                       int32_t timeout, std::string gameVersion, Engine::Tasks::CancellationToken token)
    : download_(&download),
      log_(&log),
      _manifestUrl(std::move(manifestUrl)),
      _timeout(timeout),
      _gameVersion(std::move(gameVersion)),
      token_(std::move(token)) {
  _defaultAbGroupInfo.GameVersion = _gameVersion;
}

Engine::Tasks::Task<bool> ABManifest::Init() {
  _abGroupInfoList = co_await DownloadManifest();
  co_return !_abGroupInfoList.empty();
}

// The reference points into this object, so it must not be used after another Init or after the
// manifest is destroyed.
const ABGroupInfo& ABManifest::GetAbInfo() const {
  for (const ABGroupInfo& entry : _abGroupInfoList) {
    if (entry.GameVersion == _gameVersion) return entry;
  }
  return _defaultAbGroupInfo;
}

std::optional<std::vector<ABGroupInfo>> ABManifest::Read(std::string_view text) {
  try {
    auto entries = Json::ReadText<std::vector<ABGroupInfo>>(text, {.tolerant = true});
    // An empty array is treated like unreadable text, so DownloadManifest logs both as a failed
    // read.
    if (entries.empty()) return std::nullopt;
    return entries;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Engine::Tasks::Task<std::vector<ABGroupInfo>> ABManifest::DownloadManifest() const {
  const std::optional<std::string> text =
      co_await download_->GetAssetAsync(_manifestUrl, _timeout, kMaxBytes, token_);
  if (!text) {
    log_->Error("Can't download manifest from file. May be network error.");
    co_return std::vector<ABGroupInfo>{};
  }
  log_->Info("Manifest downloaded successfully");
  auto entries = Read(*text);
  if (!entries) {
    log_->Error("Failed to Deserialize manifest.json");
    co_return std::vector<ABGroupInfo>{};
  }
  co_return std::move(*entries);
}

}  // namespace TW::RH::ScenicLogic::ABTesting
