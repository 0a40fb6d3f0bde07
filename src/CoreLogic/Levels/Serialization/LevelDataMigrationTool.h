// Brings level data of an older format version up to the current layout.
#pragma once

#include <memory>

#include "CoreLogic/Levels/ILevelData.h"

namespace TW::RH::CoreLogic::Levels::Serialization {

class LevelDataMigrationTool {
 public:
  // Version-1 data (or data of a class derived from it) becomes a new LevelDataV1 that shares nothing
  // with it; anything else, and none, gives none.
  [[nodiscard]] static std::shared_ptr<ILevelData> Migrate(const std::shared_ptr<ILevelData>& older);
};

}  // namespace TW::RH::CoreLogic::Levels::Serialization
