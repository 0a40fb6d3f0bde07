// Packed stand-ins for spawns that normally come from the content bundles, used when a bundle cannot
// be had. Read from "SpawnsConfig/Fallback Spawns Settings".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

struct FallbackSpawnAssetInfo {
  std::string BundledSpawnId;
  // A template path.
  std::string FallbackPrefab;

  // Keys: ScenicLogic/LevelBuilder/LevelBuilderFields.cpp
  static const Json::Fields<FallbackSpawnAssetInfo>& JsonFields();
};

class FallbackSpawnsConfig {
 public:
  static constexpr const char* kPath = "SpawnsConfig/Fallback Spawns Settings";

  // The template of the first entry for the id; none, with an error on `log`, when there is none.
  [[nodiscard]] std::optional<std::string> GetFallbackPrefabById(const std::string& id,
                                                                 Engine::Log* log) const {
    for (const auto& entry : fallbackSpawns) {
      if (entry.BundledSpawnId == id) return entry.FallbackPrefab;
    }
    if (log) log->Error("Failed to get Fallback Prefab for: " + id);
    return std::nullopt;
  }

  std::vector<FallbackSpawnAssetInfo> fallbackSpawns;

  // Keys: ScenicLogic/LevelBuilder/LevelBuilderFields.cpp
  static const Json::Fields<FallbackSpawnsConfig>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::LevelBuilder
