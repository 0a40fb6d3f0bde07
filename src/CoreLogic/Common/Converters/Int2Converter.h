// JSON form of the level data's integer grid points: {"x":..,"y":..}, and arrays of them. Reading
// matches the keys without regard to case; a missing key gives 0. Reads take any nlohmann document
// type (the level reader keeps key order, the tests use plain documents).
#pragma once

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Common/Math/Vector.h"

namespace TW::RH::CoreLogic::Common::Converters {

struct Int2Converter {
  [[nodiscard]] static nlohmann::json Write(const TW::RH::Common::Vector2Int& point);
  // Throws std::invalid_argument when the value is not an object, and a runtime error for a component
  // that is no integer in range.
  template <class J>
  [[nodiscard]] static TW::RH::Common::Vector2Int Read(const J& value) {
    if (!value.is_object()) throw std::invalid_argument("a grid point must be a JSON object");
    TW::RH::Common::Vector2Int point{0, 0};
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (IsKey(it.key(), 'x')) point.x = Json::GetInRange<int32_t>(*it);
      if (IsKey(it.key(), 'y')) point.y = Json::GetInRange<int32_t>(*it);
    }
    return point;
  }

 private:
  [[nodiscard]] static bool IsKey(const std::string& key, char lower) {
    return key.size() == 1 && (key[0] == lower || key[0] == lower - ('a' - 'A'));
  }
};

struct ListInt2Converter {
  [[nodiscard]] static nlohmann::json Write(const std::vector<TW::RH::Common::Vector2Int>& points);
  // Each child of the value, in order, read as a point; null gives an empty list.
  template <class J>
  [[nodiscard]] static std::vector<TW::RH::Common::Vector2Int> Read(const J& value) {
    std::vector<TW::RH::Common::Vector2Int> points;
    for (const auto& child : value) points.push_back(Int2Converter::Read(child));
    return points;
  }
};

}  // namespace TW::RH::CoreLogic::Common::Converters
