// What the settings window shows of this install: the player's identifier, made at random for this
// install on its first start and kept in the preferences (never a hardware identifier), and the
// application's version with the player's A/B group.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace TW::RH::Engine {
class Preferences;
}

namespace TW::RH::ScenicLogic::Settings {

struct InstallInfo {
  static constexpr const char* kPlayerIdKey = "PlayerId";

  std::string PlayerId;
  std::string Version;
  std::string AbGroup;

  // The identifier kept in `preferences`, made and saved there when it has none (32 hex digits), from
  // `randomWord` (a run that replays gives its seeded words) or, when that is empty, the system's entropy.
  [[nodiscard]] static InstallInfo ForInstall(Engine::Preferences& preferences, std::string version,
                                              std::string abGroup,
                                              const std::function<uint32_t()>& randomWord = {});
};

}  // namespace TW::RH::ScenicLogic::Settings
