/*
 * The ordered document is dumped to text and parsed again as plain json, which drops its key
 * order.
 */
#include "CoreLogic/StateLoading/IState.h"

#include <nlohmann/json.hpp>

namespace TW::RH::CoreLogic::StateLoading {

void IState::ReadOrderedJson(const nlohmann::ordered_json& json) {
  ReadJson(nlohmann::json::parse(json.dump()));
}

}  // namespace TW::RH::CoreLogic::StateLoading
