// The player's A/B group and the definitions text start-up begins with. The install is placed in a group
// once per formatted game version (from the manifest, by a hash of the install's own id); the group's
// definitions come from the download cache, else from a download, else from the packed copy. Start-up
// waits on the network for at most kStartupNetworkSeconds: past that it plays the last good definitions
// (the cached download, else the packed copy) and the download goes on behind the game, cached for the
// next start. On later starts of the same version a background check may move the install to another
// group, which takes effect at the next start. With the manifest or definitions address left empty
// nothing is fetched, nothing is stored and every start takes the packed definitions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/ABTesting/ABManifest.h"
#include "ScenicLogic/ABTesting/DownloadUtility.h"

namespace TW::RH::ScenicLogic::ABTesting {

// The authoring values of the service, read from "Settings/ABTesting" (or "ABTesting.json" in the data
// folder, which replaces it).
struct ABTestingSettings {
  static constexpr const char* kPackedPath = "Settings/ABTesting";
  static constexpr const char* kFileName = "ABTesting.json";

  // {0} the formatted game version, {1} the group id, {2} `definitionsFilename`.
  std::string definitionsUrlFormat;
  std::string definitionsFilename = "Definitions.json";
  std::string manifestUrl;
  int32_t manifestTimeout = 10;             // seconds
  int32_t updateManifestFromStartSec = 30;  // seconds of game time
  std::string definitionsPath = "Definitions/Definitions";
  int32_t assetBundlesVersion = 1;
  std::string errorDefaultValue = "default";

  // Keys: ScenicLogic/ABTesting/ABTestingFields.cpp
  static const Json::Fields<ABTestingSettings>& JsonFields();

  // The data folder's file when there is one, else the packed one; a file that does not read is logged
  // and the defaults (no addresses) are taken.
  [[nodiscard]] static ABTestingSettings Load(const Engine::Resources& resources,
                                              const std::filesystem::path& dataFolder, Engine::Log& log);
};

struct ABTestingServices {
  // All must outlive the service.
  const Engine::Resources* resources = nullptr;
  Engine::Log* log = nullptr;
  std::shared_ptr<Engine::Preferences> preferences;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  // None without network.
  Engine::Http::IHttpClient* http = nullptr;
  std::filesystem::path dataFolder;
  // The application's version string ("1.4.2").
  std::string applicationVersion;
  // The install's own id; the group hash runs over it.
  std::string installId;
  // The loop's clock.
  const Engine::Time* time = nullptr;
};

class ABTesting {
 public:
  static constexpr const char* PlayerPrefsGroupIdKey = "PlayerPrefsGroupIdKey";
  static constexpr const char* PlayerPrefsVersionKey = "PlayerPrefsVersionKey";
  static constexpr const char* PlayerPrefsManifestVersionKey = "PlayerPrefsManifestVersionKey";
  // Real seconds start-up waits for the manifest and the group's file together.
  static constexpr double kStartupNetworkSeconds = 2.0;

  ABTesting(ABTestingServices services, ABTestingSettings settings);
  // Ends the background check.
  virtual ~ABTesting();

  // The definitions text to start with, within kStartupNetworkSeconds of real time; none only when the
  // packed copy is missing as well. A text given from the network or the cache is non-empty and reads as
  // a definitions document.
  [[nodiscard]] virtual Engine::Tasks::Task<std::optional<std::string>> GetDefinitionTextAssetAsync();
  // Logs "Use default definitions cfg from Resources" and gives the packed text; none when it is missing.
  [[nodiscard]] Engine::Tasks::Task<std::optional<std::string>> GetInternalDefinitionTextAssetAsync() const;
  // Start-up could not build the rules from the remote text: drops the cached file so the next start
  // downloads it again.
  void DiscardRemoteDefinitions();

  [[nodiscard]] std::string GroupId();
  void SetGroupId(std::string value);
  [[nodiscard]] std::string GameVersion();
  void SetGameVersion(std::string value);
  [[nodiscard]] int32_t AssetBundlesVersion() const { return settings_.assetBundlesVersion; }
  // The version string up to its last "." ("1.4.2" gives "1.4"); the whole string when it has none.
  [[nodiscard]] std::string GetFormattedGameVersion() const;
  // The group id of this install among the entry's groups; `errorDefaultValue` when it has none.
  [[nodiscard]] std::string GetGroup(const ABGroupInfo& info) const;
  [[nodiscard]] Engine::Tasks::Task<std::unique_ptr<ABManifest>> DownloadManifestAsync() const;
  [[nodiscard]] Engine::Tasks::Task<> UpdateInBackgroundAsync();

  [[nodiscard]] const ABTestingSettings& Settings() const { return settings_; }
  [[nodiscard]] const DownloadUtility& Downloads() const { return download_; }
  // Whether the text last given came from the network or the cache.
  [[nodiscard]] bool GaveRemoteDefinitions() const { return gaveRemote_; }
  // Whether both addresses are set.
  [[nodiscard]] bool IsConfigured() const;

  // The stable 32-bit hash of a text's UTF-16 code units (the text is given as UTF-8).
  [[nodiscard]] static int32_t Hash(std::string_view text);
  // The entry a hash picks among `count` (> 0): the hash's unsigned magnitude modulo the count.
  [[nodiscard]] static size_t GroupIndex(int32_t hash, size_t count);
  // Whether the text reads as a definitions document with at least one record.
  [[nodiscard]] static bool ReadsAsDefinitions(std::string_view text);

 private:
  struct Download {
    bool done = false;
    std::optional<std::string> text;
  };
  // The group's definitions address; none (logged) when the format does not format.
  [[nodiscard]] std::optional<std::string> DefinitionsUrl(const std::string& group) const;
  // With `choose`, the manifest and the group it gives, stored; then the group's file, cached once read
  // whole. Runs on after start-up has stopped waiting for it.
  [[nodiscard]] Engine::Tasks::Task<> DownloadDefinitionsAsync(bool choose, std::string group,
                                                               std::shared_ptr<Download> download);

  ABTestingServices services_;
  ABTestingSettings settings_;
  DownloadUtility download_;
  std::optional<std::string> _cachedGroupId;
  std::optional<std::string> _cachedGameVersion;
  bool gaveRemote_ = false;
  Engine::Tasks::CancellationSource stop_;
};

}  // namespace TW::RH::ScenicLogic::ABTesting
