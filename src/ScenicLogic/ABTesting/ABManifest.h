// The A/B manifest: for each formatted game version, the group ids offered to its players and the
// revision of the entry. It is downloaded once per use and read leniently: a value of the wrong kind
// keeps its field's default and the other fields and entries are still read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/ABTesting/DownloadUtility.h"

namespace TW::RH::ScenicLogic::ABTesting {

struct ABGroupInfo {
  std::string GameVersion;
  std::vector<int32_t> CfgVersions;
  int32_t UpdateVersion = 0;

  // Keys: ScenicLogic/ABTesting/ABTestingFields.cpp
  static const Json::Fields<ABGroupInfo>& JsonFields();
};

class ABManifest {
 public:
  // The largest manifest taken: 1 MiB.
  static constexpr size_t kMaxBytes = size_t{1} << 20;

  // `download` must outlive the manifest's Init; `token` cancels its download.
  ABManifest(const DownloadUtility& download, Engine::Log& log, std::string manifestUrl, int32_t timeout,
             std::string gameVersion, Engine::Tasks::CancellationToken token = {});

  // Downloads and reads the manifest; true when it has at least one entry.
  [[nodiscard]] Engine::Tasks::Task<bool> Init();
  // The first entry for the game version, else an entry of that version with no groups.
  [[nodiscard]] const ABGroupInfo& GetAbInfo() const;
  [[nodiscard]] bool IsSuccessInitialized() const { return !_abGroupInfoList.empty(); }
  [[nodiscard]] const std::vector<ABGroupInfo>& Entries() const { return _abGroupInfoList; }

  // The entries of a manifest text; none when the text is not a JSON array (or reads as nothing).
  [[nodiscard]] static std::optional<std::vector<ABGroupInfo>> Read(std::string_view text);

 private:
  [[nodiscard]] Engine::Tasks::Task<std::vector<ABGroupInfo>> DownloadManifest() const;

  const DownloadUtility* download_;
  Engine::Log* log_;
  std::string _manifestUrl;
  int32_t _timeout;
  std::string _gameVersion;
  Engine::Tasks::CancellationToken token_;
  std::vector<ABGroupInfo> _abGroupInfoList;
  ABGroupInfo _defaultAbGroupInfo;
};

}  // namespace TW::RH::ScenicLogic::ABTesting
