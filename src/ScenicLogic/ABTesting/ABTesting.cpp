/*
 * Chooses the definitions text for start-up and keeps the install's group, version and manifest
 * revision in the preferences. GetDefinitionTextAssetAsync either picks a group anew or uses the
 * stored one, tries the cache, then waits a limited time for DownloadDefinitionsAsync, which runs
 * detached and reports through a shared Download. With a stored group, UpdateInBackgroundAsync
 * also checks the manifest later and prepares the next start. The value errorDefaultValue stands
 * for "no group" throughout and leads to the packed text. The detached tasks use this object's
 * members, and stop_ is their cancellation signal.
 */
#include "ScenicLogic/ABTesting/ABTesting.h"

#include <exception>

#include <fmt/format.h>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonIo.h"
#include "Common/Json/JsonText.h"
#include "CoreLogic/Common/Definitions.h"
#include "ScenicLogic/Utility/CompressionUtility.h"

namespace TW::RH::ScenicLogic::ABTesting {

ABTestingSettings ABTestingSettings::Load(const Engine::Resources& resources,
                                          const std::filesystem::path& dataFolder, Engine::Log& log) {
  std::optional<std::string> text;
  std::string source;
  const std::filesystem::path file = dataFolder / kFileName;
  try {
    text = TW::RH::Common::Files::ReadFile(file);
    source = file.string();
  } catch (const std::exception& error) {
    log.Error(fmt::format("{} cannot be read: {}", file.string(), error.what()));
  }
  // The packed settings are used when the file gave no text, including after a read error. A file
  // that was read but does not parse is not replaced by them: it yields the defaults, whose empty
  // addresses make IsConfigured false.
  if (!text) {
    text = resources.LoadText(kPackedPath);
    source = kPackedPath;
  }
  if (!text) return {};
  try {
    return Json::ReadText<ABTestingSettings>(*text);
  } catch (const std::exception& error) {
    log.Error(fmt::format("The A/B settings {} do not read ({}); nothing is fetched", source, error.what()));
    return {};
  }
}

// download_ is built from the services_ member, not the moved-from parameter, so services_ must
// stay declared before download_.
ABTesting::ABTesting(ABTestingServices services, ABTestingSettings settings)
    : services_(std::move(services)),
      settings_(std::move(settings)),
      download_(DownloadServices{services_.http, services_.scheduler, services_.log, services_.dataFolder,
                                 services_.time}) {}

ABTesting::~ABTesting() {
  // The same token is given to the start-up wait, the manifest and definitions downloads and the
  // background delay, so this signals all of them.
  stop_.Cancel();
}

bool ABTesting::IsConfigured() const {
  return !settings_.manifestUrl.empty() && !settings_.definitionsUrlFormat.empty();
}

Engine::Tasks::Task<std::optional<std::string>> ABTesting::GetDefinitionTextAssetAsync() {
  gaveRemote_ = false;
  if (!IsConfigured()) co_return co_await GetInternalDefinitionTextAssetAsync();

  const bool hasGroup = services_.preferences->HasKey(PlayerPrefsGroupIdKey);
  const std::string storedVersion = GameVersion();
  // A missing stored version does not count as a difference; hasGroup decides then. With "1.4"
  // stored, application version "1.5.0" formats to "1.5" and a new group is chosen.
  const bool versionDiffers =
      storedVersion != settings_.errorDefaultValue && storedVersion != GetFormattedGameVersion();
  const bool choose = !hasGroup || versionDiffers;
  const std::string group = GroupId();
  if (choose) {
    // Another version's download does not fit this game.
    download_.ClearCache();
  } else {
    // Started before the early returns below, so the check also runs when the start is served from
    // the cache or by the packed text.
    Engine::Tasks::Forget(UpdateInBackgroundAsync());
    if (group == settings_.errorDefaultValue) co_return co_await GetInternalDefinitionTextAssetAsync();
    if (const auto url = DefinitionsUrl(group)) {
      if (auto cached = download_.ReadCachedAsset(settings_.definitionsFilename, *url, &ReadsAsDefinitions)) {
        gaveRemote_ = true;
        co_return cached;
      }
    }
  }

  // The network may answer slowly or never: start-up takes what came within its time, and what comes
  // later is cached for the next start.
  auto download = std::make_shared<Download>();
  // The download state is shared because the task may still write to it after this function has
  // returned.
  Engine::Tasks::Forget(DownloadDefinitionsAsync(choose, group, download));
  const Engine::Time* time = services_.time;
  const double deadline = time->RealtimeSinceStartup() + kStartupNetworkSeconds;
  // The small tolerance ends the wait even if rounding leaves the clock a hair below the deadline.
  std::function<bool()> answered = [download, time, deadline] {
    return download->done || time->RealtimeSinceStartup() >= deadline - 1e-6;
  };
  co_await services_.scheduler->WaitUntil(std::move(answered), stop_.Token());
  if (download->text) {
    gaveRemote_ = true;
    co_return download->text;
  }
  // A finished download without text is not a timeout, so no warning is given for it here.
  if (!download->done)
    services_.log->Warning(
        fmt::format("The definitions did not come within {} s; this start plays the last good ones",
                    kStartupNetworkSeconds));
  // Looked up by file name without an address, unlike the cache read above, so the text need not
  // belong to the current group's address.
  if (auto lastGood = download_.ReadLastGoodAsset(settings_.definitionsFilename, &ReadsAsDefinitions)) {
    gaveRemote_ = true;
    co_return lastGood;
  }
  // This run plays no group's definitions; the stored group stays for the next start.
  _cachedGroupId = settings_.errorDefaultValue;
  co_return co_await GetInternalDefinitionTextAssetAsync();
}

std::optional<std::string> ABTesting::DefinitionsUrl(const std::string& group) const {
  try {
    // The format comes from settings, so it can only be checked at run time. For version "1.4.2"
    // and group "7" the arguments are "1.4", "7" and the file name.
    return fmt::format(fmt::runtime(settings_.definitionsUrlFormat), GetFormattedGameVersion(), group,
                       settings_.definitionsFilename);
  } catch (const std::exception& error) {
    services_.log->Error(std::string("The definitions address format does not format: ") + error.what());
    return std::nullopt;
  }
}

Engine::Tasks::Task<> ABTesting::DownloadDefinitionsAsync(bool choose, std::string group,
                                                          std::shared_ptr<Download> download) {
  if (choose) {
    const std::unique_ptr<ABManifest> manifest = co_await DownloadManifestAsync();
    // A failed manifest download also passes here: the default entry has no groups, so
    // errorDefaultValue is stored as the group, and later starts of this version rely on the
    // background check to change it.
    group = GetGroup(manifest->GetAbInfo());
    SetGameVersion(GetFormattedGameVersion());
    SetGroupId(group);
    (void)services_.preferences->Save();
  }
  if (group != settings_.errorDefaultValue) {
    if (const auto url = DefinitionsUrl(group))
      download->text =
          co_await download_.GetCachedAssetAsync(settings_.definitionsFilename, *url, &ReadsAsDefinitions,
                                                 DownloadUtility::kDefaultMaxBytes, stop_.Token());
  }
  // Set last, and also when there is no group or address, so that the waiting start-up sees the
  // final text and does not sit out its time for nothing.
  download->done = true;
}

Engine::Tasks::Task<std::optional<std::string>> ABTesting::GetInternalDefinitionTextAssetAsync() const {
  services_.log->Warning("Use default definitions cfg from Resources");
  co_return services_.resources->LoadText(settings_.definitionsPath);
}

void ABTesting::DiscardRemoteDefinitions() {
  // The flag limits the deletion to a start that used remote text, and clearing it makes a second
  // call do nothing.
  if (!gaveRemote_) return;
  services_.log->Warning(
      "The downloaded definitions do not build the rules; they are downloaded again at the next start");
  download_.DeleteCachedFile(settings_.definitionsFilename);
  gaveRemote_ = false;
}

// The first read is kept in memory, including errorDefaultValue when no key exists; reading never
// writes the preferences.
std::string ABTesting::GroupId() {
  if (!_cachedGroupId)
    _cachedGroupId = services_.preferences->GetString(PlayerPrefsGroupIdKey, settings_.errorDefaultValue);
  return *_cachedGroupId;
}

// Updates memory and preferences together; callers in this class call Save on the preferences
// afterwards.
void ABTesting::SetGroupId(std::string value) {
  _cachedGroupId = value;
  services_.preferences->SetString(PlayerPrefsGroupIdKey, std::move(value));
}

std::string ABTesting::GameVersion() {
  if (!_cachedGameVersion)
    _cachedGameVersion = services_.preferences->GetString(PlayerPrefsVersionKey, settings_.errorDefaultValue);
  return *_cachedGameVersion;
}

void ABTesting::SetGameVersion(std::string value) {
  _cachedGameVersion = value;
  services_.preferences->SetString(PlayerPrefsVersionKey, std::move(value));
}

// Releases that differ only after the last dot, such as "1.4.2" and "1.4.9", share one version and
// so keep their group.
std::string ABTesting::GetFormattedGameVersion() const {
  const std::string& version = services_.applicationVersion;
  const size_t dot = version.rfind('.');
  return dot == std::string::npos ? version : version.substr(0, dot);
}

// Group choice depends on this exact arithmetic: a change would place installs differently the
// next time GetGroup runs.
int32_t ABTesting::Hash(std::string_view text) {
  // UTF-16 code units of the UTF-8 text; a byte that starts no valid sequence counts as U+FFFD.
  std::u16string units;
  units.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    uint32_t code = 0xFFFD;
    size_t length = 1;
    if (lead < 0x80) {
      code = lead;
    } else {
      const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
      // The length test comes first so that a sequence cut off at the end is never read past the
      // text; a rejected lead byte consumes one byte and yields one U+FFFD.
      if (need != 0 && i + need <= text.size() &&
          Utility::CompressionUtility::IsValidUtf8(text.substr(i, need))) {
        // The mask strips the length bits of the lead byte, and each following byte adds six bits:
        // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code = need == 2 ? lead & 0x1Fu : need == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (size_t k = 1; k < need; ++k) code = (code << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3Fu);
        length = need;
      }
    }
    i += length;
    if (code >= 0x10000) {
      // Code points above the 16-bit range become a surrogate pair: 0x1F600 leaves 0xF600, which
      // splits into D83D and DE00.
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  // Wrapping 32-bit arithmetic, done unsigned.
  uint32_t lane1 = 5381;
  uint32_t lane2 = 5381;
  // Units at even positions feed lane1 and those at odd positions lane2, stopping at the first
  // zero unit. For "a", lane1 becomes 177573 ^ 97 = 177604 and lane2 stays 5381.
  for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
    lane1 = (lane1 * 33u) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    lane2 = (lane2 * 33u) ^ units[i + 1];
  }
  return static_cast<int32_t>(lane1 + lane2 * 1566083941u);
}

size_t ABTesting::GroupIndex(int32_t hash, size_t count) {
  const auto bits = static_cast<uint32_t>(hash);
  // Negating as unsigned also covers the lowest int32, whose magnitude 2147483648 does not fit the
  // signed type; modulo 3 it gives index 2.
  const uint32_t magnitude = hash < 0 ? 0u - bits : bits;
  return static_cast<size_t>(magnitude % static_cast<uint32_t>(count));
}

std::string ABTesting::GetGroup(const ABGroupInfo& info) const {
  // Also keeps a count of zero from reaching the modulo in GroupIndex.
  if (info.CfgVersions.empty()) return settings_.errorDefaultValue;
  // The pick is a position in the list, so reordering or resizing the list can change an install's
  // group: index 1 of 10, 20, 30 gives "20".
  const size_t index = GroupIndex(Hash(services_.installId), info.CfgVersions.size());
  return std::to_string(info.CfgVersions[index]);
}

// The result is never null, even when the download failed; callers check IsSuccessInitialized or
// accept the default entry.
Engine::Tasks::Task<std::unique_ptr<ABManifest>> ABTesting::DownloadManifestAsync() const {
  auto manifest =
      std::make_unique<ABManifest>(download_, *services_.log, settings_.manifestUrl,
                                   settings_.manifestTimeout, GetFormattedGameVersion(), stop_.Token());
  (void)co_await manifest->Init();
  co_return manifest;
}

Engine::Tasks::Task<> ABTesting::UpdateInBackgroundAsync() {
  co_await services_.scheduler->Delay(settings_.updateManifestFromStartSec, Engine::Tasks::TimeKind::Game,
                                      stop_.Token());
  const std::unique_ptr<ABManifest> manifest = co_await DownloadManifestAsync();
  if (!manifest->IsSuccessInitialized()) {
    services_.log->Error("Manifest is null");
    co_return;
  }
  const ABGroupInfo& info = manifest->GetAbInfo();
  Engine::Preferences& preferences = *services_.preferences;
  // Any differing positive revision counts, even a lower one: with 3 stored, 4 or 2 regroups the
  // install and 3 does nothing. Zero, which the default entry carries, never does.
  if (info.UpdateVersion > 0 && info.UpdateVersion != preferences.GetInt(PlayerPrefsManifestVersionKey, 0)) {
    SetGroupId(GetGroup(info));
    // The group's file is downloaded again at the next start; until then the one here is the last good.
    download_.ExpireCache();
    // Storing the revision keeps later checks from repeating the regrouping for the same entry.
    preferences.SetInt(PlayerPrefsManifestVersionKey, info.UpdateVersion);
    (void)preferences.Save();
  }
}

// Parses the whole document just to judge it. Passed as the check for cached, last good and
// downloaded text, so all three meet the same standard.
bool ABTesting::ReadsAsDefinitions(std::string_view text) {
  try {
    return !CoreLogic::Common::Definitions::FromJson(text).Container().empty();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace TW::RH::ScenicLogic::ABTesting
