// What the enemy, pet and patrolman behaviour assets share when read through field lists: the converter
// of animator parameter lists, the one of [min, max] pairs, the records of the AI and pattern files that
// name behaviours, and the reads that turn a field's JsonReadError into the error the loaders report.
//
// A behaviour kind declares `static const Fields<Kind>& JsonFields()` (its base's fields first, by
// Extend) and checks its values in `AfterJsonRead`, throwing Common::Json::JsonReadError within the key it
// names.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "ScenicLogic/Common/AnimatorParameter.h"

namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields {

// A list of {"type": "Int" | "Float" | "Bool" | "Trigger", "key", "value"}; "value" is read as the
// type says (absent: 0, 0, false) and a trigger has none. null reads as an empty list.
struct AnimatorParametersConverter {
  void Write(Json::JsonWriter& w,
             const std::vector<ScenicLogic::Common::AnimatorParameter>& parameters) const;
  void Read(const nlohmann::ordered_json& json, std::vector<ScenicLogic::Common::AnimatorParameter>& out,
            const Json::ReadOptions& options) const;
  void Read(const nlohmann::json& json, std::vector<ScenicLogic::Common::AnimatorParameter>& out,
            const Json::ReadOptions& options) const;
};

// Two finite numbers, written [min, max] or {"x": min, "y": max} (a missing component keeps its value).
struct PairConverter {
  void Write(Json::JsonWriter& w, const TW::RH::Common::Vector2& pair) const;
  void Read(const nlohmann::ordered_json& json, TW::RH::Common::Vector2& out,
            const Json::ReadOptions& options) const;
  void Read(const nlohmann::json& json, TW::RH::Common::Vector2& out, const Json::ReadOptions& options) const;
};

// The checks of AfterJsonRead: each throws JsonReadError within `key` when `value` does not hold.
void RequireFinite(const char* key, float value);
void RequireAtLeastZero(const char* key, float value);
void RequireAboveZero(const char* key, float value);
void RequireAtLeast(const char* key, int32_t value, int32_t least);
void RequireText(const char* key, const std::string& value, const char* what);

// "<key> <reason>" of a field's error ("duration must be 0 or more", "allPatterns[0] expected an object").
[[nodiscard]] std::string Describe(const Json::JsonReadError& error);

// Reads `record` from `json` through `fields`, strictly; a value of the wrong kind or one its checks
// refuse throws std::invalid_argument with Describe's text.
template <class Fields, class T>
void ReadStrict(const Fields& fields, const nlohmann::ordered_json& json, T& record) {
  try {
    fields.Read(json, record, {});
  } catch (const Json::JsonReadError& error) {
    throw std::invalid_argument(Describe(error));
  }
}

// The base of a behaviour kind with fields of its own: reads the kind's whole list (`Kind::JsonFields()`,
// its base's extended) through ReadStrict, so `class Idle : public ReadsOwnFields<Idle, EnemyBehavior>`.
template <class Kind, class Base>
class ReadsOwnFields : public Base {
 protected:
  void ReadFields(const nlohmann::ordered_json& json) override {
    ReadStrict(Kind::JsonFields(), json, static_cast<Kind&>(*this));
  }
};

// The "type" of a behaviour asset, which picks the kind that reads the rest.
struct BehaviorTypeRecord {
  std::string type;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<BehaviorTypeRecord>& JsonFields();
};

// A pattern asset: the paths of its behaviours, in order (an empty path is an empty entry).
struct PatternRecord {
  std::vector<std::string> allBehaviors;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<PatternRecord>& JsonFields();
};

// One entry of an enemy AI asset.
struct WeightedPatternRecord {
  float weight = 1.0f;
  std::string pattern;
  void AfterJsonRead() const { RequireFinite("weight", weight); }
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<WeightedPatternRecord>& JsonFields();
};

struct EnemyAIRecord {
  std::vector<WeightedPatternRecord> allPatterns;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<EnemyAIRecord>& JsonFields();
};

// A pet's AI asset: the paths of its two patterns (empty: none).
struct PetAIRecord {
  std::string idlePattern;
  std::string battlePattern;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<PetAIRecord>& JsonFields();
};

// A patrolman's AI asset: the paths of its two patterns (empty: none).
struct PatrolmanAIRecord {
  std::string patrolmanPattern;
  std::string altarPattern;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<PatrolmanAIRecord>& JsonFields();
};

// Reads an asset file's record, strictly; a field's error becomes `Error` "<path>: <key> <reason>".
template <class Error, class Record>
[[nodiscard]] Record ReadAssetRecord(const nlohmann::ordered_json& json, const std::string& path) {
  Record record;
  try {
    Record::JsonFields().Read(json, record, {});
  } catch (const Json::JsonReadError& error) {
    throw Error(path + ": " + Describe(error));
  }
  return record;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields
