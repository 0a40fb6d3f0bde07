#include "ScenicLogic/Settings/PlatformSettingsLoader.h"

#include <fstream>
#include <sstream>

namespace TW::RH::ScenicLogic::Settings {

std::optional<TW::RH::Settings::PlatformSettings> PlatformSettingsLoader::Load(
    const std::filesystem::path& contentRoot, std::optional<TW::RH::Settings::PlatformType> platform) {
  const auto path = contentRoot / (std::string(TW::RH::Settings::PlatformSettings::Path) + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  auto settings = TW::RH::Settings::PlatformSettings::FromJson(text.str());
  if (platform) settings.platform = *platform;
  return settings;
}

}  // namespace TW::RH::ScenicLogic::Settings
