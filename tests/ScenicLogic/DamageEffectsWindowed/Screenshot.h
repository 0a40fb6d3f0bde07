// Where the effects' window tests write their pictures: $RH_SCREENSHOT_DIR, else a folder of this run in
// the temporary folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace TW::RH::Tests::DamageEffects {

inline std::filesystem::path ScreenshotFolder() {
  if (const char* dir = std::getenv("RH_SCREENSHOT_DIR")) return dir;
  return std::filesystem::temp_directory_path() / ("rh-effects-" + std::to_string(::getpid()));
}

}  // namespace TW::RH::Tests::DamageEffects
