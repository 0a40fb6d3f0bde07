/*
 * Reads a level with the function registered for its format version. Default-built serializators
 * share one constant registry, while the other constructor takes the caller's own. Deserialize
 * finds the type, runs its Read, and sends the result through migration unless the version is the
 * registry's highest.
 */
#include "CoreLogic/Levels/Serialization/LevelSerializator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "CoreLogic/Levels/Serialization/LevelDataMigrationTool.h"

namespace TW::RH::CoreLogic::Levels::Serialization {

namespace {

const std::shared_ptr<const LevelDataTypeRegistry>& GameRegistry() {
  static const auto registry =
      std::make_shared<const LevelDataTypeRegistry>(LevelDataTypeRegistry::Of(LevelDataTypes{}));
  return registry;
}

}  // namespace

void LevelDataTypeRegistry::Register(int32_t version, LevelDataType type) {
  levelDataByVersion_.insert_or_assign(version, type);
  // Registering 3 and then 1 leaves 3 as the current version.
  lastSerializationVersion_ = std::max(lastSerializationVersion_, version);
}

const LevelDataType* LevelDataTypeRegistry::Find(int32_t version) const {
  const auto it = levelDataByVersion_.find(version);
  return it != levelDataByVersion_.end() ? &it->second : nullptr;
}

LevelSerializator::LevelSerializator() : registry_(GameRegistry()) {}

LevelSerializator::LevelSerializator(std::shared_ptr<const LevelDataTypeRegistry> registry)
    : registry_(std::move(registry)) {
  if (!registry_) throw std::invalid_argument("a level serializator needs a registry");
}

const LevelDataType& LevelSerializator::GetLevelDataType(int32_t version) const {
  const LevelDataType* type = registry_->Find(version);
  if (type == nullptr) throw LevelDataVersionNotFoundException(version);
  // The reference points into the registry, so it must not outlive it.
  return *type;
}

std::shared_ptr<ILevelData> LevelSerializator::Deserialize(
    const Data::LevelSerializationData& envelope) const {
  // Looked up before the data is examined, so an unregistered version throws even when the file
  // has no data. With the game's registry that includes version 0, which a file without "version"
  // gets.
  const LevelDataType& type = GetLevelDataType(envelope.version);
  std::shared_ptr<ILevelData> level = envelope.data.is_null() ? nullptr : type.Read(envelope.data);
  if (envelope.version == registry_->LastSerializationVersion()) return level;
  return LevelDataMigrationTool::Migrate(level);
}

}  // namespace TW::RH::CoreLogic::Levels::Serialization
