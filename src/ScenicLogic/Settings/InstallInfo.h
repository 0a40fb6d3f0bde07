// What the settings window shows of this install: the player's identifier, made at random for this
// install on its first start and kept in the preferences (never a hardware identifier), and the
// application's version with the player's A/B group.
#pragma once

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

  // The identifier kept in `preferences`, made and saved there when it has none (32 hex digits).
  [[nodiscard]] static InstallInfo ForInstall(Engine::Preferences& preferences, std::string version,
                                              std::string abGroup);
};

}  // namespace TW::RH::ScenicLogic::Settings
