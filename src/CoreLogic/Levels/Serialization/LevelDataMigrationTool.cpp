/*
 * Recognises the level's class by dynamic_cast, which also yields null for a null input, so both
 * cases share the final return.
 */
#include "CoreLogic/Levels/Serialization/LevelDataMigrationTool.h"

#include "CoreLogic/Levels/LevelDataV1.h"

namespace TW::RH::CoreLogic::Levels::Serialization {

std::shared_ptr<ILevelData> LevelDataMigrationTool::Migrate(const std::shared_ptr<ILevelData>& older) {
  if (const auto* v1 = dynamic_cast<const LevelDataV1*>(older.get()))
    return std::make_shared<LevelDataV1>(*v1);
  return nullptr;
}

}  // namespace TW::RH::CoreLogic::Levels::Serialization
