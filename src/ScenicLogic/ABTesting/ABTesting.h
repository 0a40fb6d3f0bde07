// The player's A/B group as start-up sees it: the content version and the definitions text of the
// group. Without a remote configuration server (none is set on this platform) every group gets the
// packed definitions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::ScenicLogic::ABTesting {

class ABTesting {
 public:
  static constexpr std::string_view kDefaultDefinitionsPath = "Definitions/Definitions";

  // `resources` and `log` must outlive it.
  ABTesting(const Engine::Resources& resources, Engine::Log& log, int32_t assetBundlesVersion,
            std::string definitionsPath = std::string(kDefaultDefinitionsPath))
      : resources_(resources),
        log_(log),
        assetBundlesVersion(assetBundlesVersion),
        definitionsPath_(std::move(definitionsPath)) {}
  virtual ~ABTesting() = default;

  // The definitions text of the player's group; the packed text when the group has none.
  [[nodiscard]] virtual Engine::Tasks::Task<std::optional<std::string>> GetDefinitionTextAssetAsync() {
    co_return GetInternalDefinitionTextAsset();
  }
  // Logs "Use default definitions cfg from Resources" and gives the packed text; none when it is missing.
  // The packed content is a local file, so it is read at once.
  [[nodiscard]] std::optional<std::string> GetInternalDefinitionTextAsset() const {
    log_.Warning("Use default definitions cfg from Resources");
    return resources_.LoadText(definitionsPath_);
  }

 private:
  const Engine::Resources& resources_;
  Engine::Log& log_;

 public:
  // The content version the bundles are read for.
  const int32_t assetBundlesVersion;

 private:
  std::string definitionsPath_;
};

}  // namespace TW::RH::ScenicLogic::ABTesting
