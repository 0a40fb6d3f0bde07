// Where the executables find the game's content: the first "content" folder beside the program or up to
// four folders above it (a build folder inside the checkout), else "content" in the working folder.
#pragma once

#include <filesystem>
#include <system_error>

namespace TW::RH::Apps {

inline std::filesystem::path FindContent(const char* argv0) {
  std::error_code error;
  auto dir = std::filesystem::weakly_canonical(std::filesystem::path(argv0), error).parent_path();
  for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path())
    if (std::filesystem::is_directory(dir / "content")) return dir / "content";
  return "content";
}

}  // namespace TW::RH::Apps
