/*
 * Writes a grid point as an object with lower-case x and y keys, and a list as an array in the
 * same order, so an empty list gives [] rather than null.
 */
#include "CoreLogic/Common/Converters/Int2Converter.h"

namespace TW::RH::CoreLogic::Common::Converters {

nlohmann::json Int2Converter::Write(const TW::RH::Common::Vector2Int& point) {
  nlohmann::json out = nlohmann::json::object();
  out["x"] = point.x;
  out["y"] = point.y;
  return out;
}

nlohmann::json ListInt2Converter::Write(const std::vector<TW::RH::Common::Vector2Int>& points) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& point : points) out.push_back(Int2Converter::Write(point));
  return out;
}

}  // namespace TW::RH::CoreLogic::Common::Converters
