// JSON form of the level data's integer grid points: {"x":..,"y":..}, and arrays of them. Reading
// matches the keys without regard to case; a missing key gives 0.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Math/Vector.h"

namespace TW::RH::CoreLogic::Common::Converters {

struct Int2Converter {
  [[nodiscard]] static nlohmann::json Write(const TW::RH::Common::Vector2Int& point);
  // Throws when the value is not an object.
  [[nodiscard]] static TW::RH::Common::Vector2Int Read(const nlohmann::json& value);
};

struct ListInt2Converter {
  [[nodiscard]] static nlohmann::json Write(const std::vector<TW::RH::Common::Vector2Int>& points);
  [[nodiscard]] static std::vector<TW::RH::Common::Vector2Int> Read(const nlohmann::json& value);
};

}  // namespace TW::RH::CoreLogic::Common::Converters
