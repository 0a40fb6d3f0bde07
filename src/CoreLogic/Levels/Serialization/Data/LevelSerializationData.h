// The envelope of a level file: the format version and the level itself, in that version's layout.
//
//   {"version": 1, "data": {...}}
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TW::RH::CoreLogic::Levels::Serialization::Data {

struct LevelSerializationData {
  int32_t version = 0;
  // The "data" object as written (key order kept); null when the file has none.
  nlohmann::ordered_json data;

  // Reads a level file's text. Keys match without regard to case; an absent "version" is 0. Throws
  // Common::Json::JsonReadError for text that is not JSON, nests deeper than the reader allows, is not
  // an object, or whose "version" is no 32-bit integer.
  [[nodiscard]] static LevelSerializationData Parse(std::string_view text);
};

}  // namespace TW::RH::CoreLogic::Levels::Serialization::Data
