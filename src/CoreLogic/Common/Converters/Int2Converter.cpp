#include "CoreLogic/Common/Converters/Int2Converter.h"

#include <stdexcept>

#include "Common/Json/JsonRead.h"

namespace TW::RH::CoreLogic::Common::Converters {

namespace {

bool IsKey(const std::string& key, char lower) {
  return key.size() == 1 && (key[0] == lower || key[0] == lower - ('a' - 'A'));
}

}  // namespace

nlohmann::json Int2Converter::Write(const TW::RH::Common::Vector2Int& point) {
  nlohmann::json out = nlohmann::json::object();
  out["x"] = point.x;
  out["y"] = point.y;
  return out;
}

TW::RH::Common::Vector2Int Int2Converter::Read(const nlohmann::json& value) {
  if (!value.is_object()) throw std::invalid_argument("a grid point must be a JSON object");
  TW::RH::Common::Vector2Int point{0, 0};
  for (const auto& [key, member] : value.items()) {
    if (IsKey(key, 'x')) point.x = TW::RH::Common::Json::GetInRange<int32_t>(member);
    if (IsKey(key, 'y')) point.y = TW::RH::Common::Json::GetInRange<int32_t>(member);
  }
  return point;
}

nlohmann::json ListInt2Converter::Write(const std::vector<TW::RH::Common::Vector2Int>& points) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& point : points) out.push_back(Int2Converter::Write(point));
  return out;
}

std::vector<TW::RH::Common::Vector2Int> ListInt2Converter::Read(const nlohmann::json& value) {
  std::vector<TW::RH::Common::Vector2Int> points;
  for (const auto& child : value) points.push_back(Int2Converter::Read(child));
  return points;
}

}  // namespace TW::RH::CoreLogic::Common::Converters
