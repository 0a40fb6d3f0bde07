// Progress of one bundle download or one asset load, as the loading screens and the preload watchdog read it.
#pragma once

#include <cstdint>
#include <string>

namespace TW::RH::Packages::ResourceSystem::Bundles {

struct LoadingElement {
  int64_t BytesToLoad = -1;
  int64_t LoadedBytes = -1;
  // 0 to 1 while running, 1 when done.
  float Progress = -1.0f;
  bool InLoading = false;
  std::string LoadingText;

  // Empty when not loading, else "{loaded}b/{total}b".
  [[nodiscard]] std::string GetStatusText() const {
    if (!InLoading) return {};
    return std::to_string(LoadedBytes) + "b/" + std::to_string(BytesToLoad) + "b";
  }
  // The fraction of the bytes received: 0 when not loading, 1 for nothing to load.
  [[nodiscard]] float GetNormalizedProgress() const {
    if (!InLoading) return 0.0f;
    if (BytesToLoad == 0) return 1.0f;
    if (BytesToLoad < 0 || LoadedBytes <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(LoadedBytes) / static_cast<double>(BytesToLoad));
  }
};

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
