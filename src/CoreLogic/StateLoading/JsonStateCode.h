// The reading and writing code of JsonState, for the one source file that instantiates a record's.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::StateLoading {

template <class Derived>
void JsonState<Derived>::WriteJson(std::string& out) const {
  TW::RH::Common::Json::WriteTo(out, static_cast<const Derived&>(*this));
}

template <class Derived>
void JsonState<Derived>::ReadJson(const nlohmann::json& json) {
  TW::RH::Common::Json::Read(json, static_cast<Derived&>(*this));
}

template <class Derived>
void JsonState<Derived>::ReadOrderedJson(const nlohmann::ordered_json& json) {
  TW::RH::Common::Json::Read(json, static_cast<Derived&>(*this));
}

}  // namespace TW::RH::CoreLogic::StateLoading
