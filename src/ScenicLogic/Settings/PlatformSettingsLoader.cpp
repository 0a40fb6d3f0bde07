/*
 * Reads the platform settings from a JSON file under the content folder and can explain why a
 * platform is not served by them. WhyNotPlatform goes through Load with the platform as override,
 * so the record it looks up is the one for the platform asked about and not the one the file
 * names.
 */
#include "ScenicLogic/Settings/PlatformSettingsLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace TW::RH::ScenicLogic::Settings {

std::optional<TW::RH::Settings::PlatformSettings> PlatformSettingsLoader::Load(
    const std::filesystem::path& contentRoot, std::optional<TW::RH::Settings::PlatformType> platform) {
  const auto path = contentRoot / (std::string(TW::RH::Settings::PlatformSettings::Path) + ".json");
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened counts as missing; only text that was read can fail in the
  // parsing below.
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  auto settings = TW::RH::Settings::PlatformSettings::FromJson(text.str());
  if (platform) settings.platform = *platform;
  return settings;
}

std::string PlatformSettingsLoader::WhyNotPlatform(const std::filesystem::path& contentRoot,
                                                   TW::RH::Settings::PlatformType platform) {
  std::optional<TW::RH::Settings::PlatformSettings> settings;
  try {
    settings = Load(contentRoot, platform);
  } catch (const Json::JsonReadError&) {
    return {};
  }
  // The empty optional is tested first, which guards the dereference after it.
  if (!settings || settings->GetSetting() != nullptr) return {};
  std::vector<TW::RH::Settings::PlatformType> seen;
  std::string defined;
  for (const auto& setting : settings->settings) {
    // Several records may share a platform, and each is named once, in file order: records for A,
    // B, A give "A, B".
    if (std::find(seen.begin(), seen.end(), setting.platform) != seen.end()) continue;
    seen.push_back(setting.platform);
    defined += (defined.empty() ? "" : ", ") + std::string(TW::RH::Common::EnumToString(setting.platform));
  }
  return "the content defines no settings for " + std::string(TW::RH::Common::EnumToString(platform)) +
         (defined.empty() ? " (it defines none)" : " (it defines " + defined + ")");
}

}  // namespace TW::RH::ScenicLogic::Settings
