// Turns a level file's envelope into level data: picks the data class registered for the file's format
// version, reads the "data" object as it, and brings data of an older version up to the current one.
//
//   const auto envelope = Data::LevelSerializationData::Parse(text);   // JsonReadError on bad text
//   std::shared_ptr<ILevelData> level = LevelSerializator().Deserialize(envelope);
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "Common/TypeList.h"
#include "CoreLogic/Levels/ILevelData.h"
#include "CoreLogic/Levels/LevelDataV1.h"
#include "CoreLogic/Levels/Serialization/Data/LevelSerializationData.h"

namespace TW::RH::CoreLogic::Levels::Serialization {

// A data class of the level format: its name and how the "data" object of a file is read as it.
struct LevelDataType {
  std::string_view Name;
  std::shared_ptr<ILevelData> (*Read)(const nlohmann::ordered_json& data) = nullptr;

  // T gives kTypeName and a static Read(data) returning a std::shared_ptr to an ILevelData.
  template <class T>
  [[nodiscard]] static LevelDataType Of() {
    static_assert(std::is_base_of_v<ILevelData, T>, "a level data class implements ILevelData");
    return {T::kTypeName,
            [](const nlohmann::ordered_json& data) -> std::shared_ptr<ILevelData> { return T::Read(data); }};
  }
};

// A file's format version has no data class.
class LevelDataVersionNotFoundException : public std::out_of_range {
 public:
  explicit LevelDataVersionNotFoundException(int32_t version)
      : std::out_of_range("no level data class is registered for format version " + std::to_string(version)) {
  }
};

// Format version to data class, and the highest version registered (the current format).
class LevelDataTypeRegistry {
 public:
  // A later registration of the same version replaces the earlier one.
  void Register(int32_t version, LevelDataType type);

  // Every class of `Types`, in order, under each version of its kLevelDataVersions.
  template <class... Types>
  [[nodiscard]] static LevelDataTypeRegistry Of(TW::RH::Common::TypeList<Types...> = {}) {
    LevelDataTypeRegistry registry;
    (
        [&registry] {
          for (const int32_t version : Types::kLevelDataVersions)
            registry.Register(version, LevelDataType::Of<Types>());
        }(),
        ...);
    return registry;
  }

  // None for an unregistered version.
  [[nodiscard]] const LevelDataType* Find(int32_t version) const;
  // 0 while nothing is registered.
  [[nodiscard]] int32_t LastSerializationVersion() const { return lastSerializationVersion_; }

 private:
  std::unordered_map<int32_t, LevelDataType> levelDataByVersion_;
  int32_t lastSerializationVersion_ = 0;
};

// The game's level data classes.
using LevelDataTypes = TW::RH::Common::TypeList<LevelDataV1>;

class LevelSerializator {
 public:
  // Reads with the game's classes, registered once per process on first use.
  LevelSerializator();
  // Reads with the classes of `registry` (which must not be null).
  explicit LevelSerializator(std::shared_ptr<const LevelDataTypeRegistry> registry);

  // The envelope's level in the current format. None when the file has no "data", or when its data
  // is of an older version that cannot be migrated. Throws LevelDataVersionNotFoundException for a
  // version without a class, and Common::Json::JsonReadError when the data does not read as its class.
  [[nodiscard]] std::shared_ptr<ILevelData> Deserialize(const Data::LevelSerializationData& envelope) const;
  // Throws LevelDataVersionNotFoundException for an unregistered version.
  [[nodiscard]] const LevelDataType& GetLevelDataType(int32_t version) const;

 private:
  std::shared_ptr<const LevelDataTypeRegistry> registry_;
};

}  // namespace TW::RH::CoreLogic::Levels::Serialization
