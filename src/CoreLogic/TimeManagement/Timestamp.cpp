#include "CoreLogic/TimeManagement/Timestamp.h"

#include <nlohmann/json.hpp>

#include "Common/MathUtils.h"

namespace TW::RH::CoreLogic::TimeManagement {

Timestamp Timestamp::AddSeconds(double seconds) const {
  return *this + Timestamp(TW::RH::Common::ClampToInt64(seconds * 1000.0));
}

void to_json(nlohmann::json& json, const Timestamp& timestamp) { json = nlohmann::json{{"value", timestamp.value}}; }

void from_json(const nlohmann::json& json, Timestamp& timestamp) { timestamp.value = json.at("value").get<int64_t>(); }

}  // namespace TW::RH::CoreLogic::TimeManagement
