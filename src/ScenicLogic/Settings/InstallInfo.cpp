/*
 * Reads the stored identifier and, when the store gives an empty one, makes it and saves at once,
 * so the next start finds the same value.
 */
#include "ScenicLogic/Settings/InstallInfo.h"

#include <random>

#include <fmt/format.h>

#include "Engine/Preferences.h"

namespace TW::RH::ScenicLogic::Settings {

InstallInfo InstallInfo::ForInstall(Engine::Preferences& preferences, std::string version,
                                    std::string abGroup, const std::function<uint32_t()>& randomWord) {
  std::string id = preferences.GetString(kPlayerIdKey);
  if (id.empty()) {
    std::random_device device;
    // Zero padding keeps each word at eight digits: 255 adds "000000ff".
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", randomWord ? randomWord() : device());
    preferences.SetString(kPlayerIdKey, id);
    (void)preferences.Save();
  }
  return {std::move(id), std::move(version), std::move(abGroup)};
}

}  // namespace TW::RH::ScenicLogic::Settings
