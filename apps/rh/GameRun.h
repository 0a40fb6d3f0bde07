// The game's run, apart from its command line: what the command line chose, and the loop that runs the
// game in a window or headless until the player quits or the frame limit is reached.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "CoreLogic/Settings/PlatformType.h"

namespace TW::RH::Apps {

struct RunOptions {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<std::filesystem::path> dataDir;
  std::optional<Settings::PlatformType> platform;
  bool demo = false;
};

// Runs the game from `content` and gives the process's exit code: 0, or 1 when the game did not start.
// Throws what the window, the renderer or the game's root throw while being made.
[[nodiscard]] int RunGame(const RunOptions& options, const std::filesystem::path& content);

}  // namespace TW::RH::Apps
