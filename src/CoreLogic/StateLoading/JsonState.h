// The usual base of a saved record: writes and reads the record through its field list.
//
//   struct HapticManagerState : JsonState<HapticManagerState> {
//     static constexpr std::string_view kFullTypeName = "CoreLogic.Haptic.HapticManagerState";
//     bool Enabled = false;
//     static const auto& JsonFields() {
//       static const auto fields = TW::RH::Common::Json::MakeFields<HapticManagerState>(
//           TW::RH::Common::Json::Field("Enabled", &HapticManagerState::Enabled));
//       return fields;
//     }
//   };
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/StateLoading/IState.h"

namespace TW::RH::CoreLogic::StateLoading {

template <class Derived>
class JsonState : public IState {
 public:
  void WriteJson(std::string& out) const final { TW::RH::Common::Json::WriteTo(out, static_cast<const Derived&>(*this)); }
  void ReadJson(const nlohmann::json& json) final { TW::RH::Common::Json::Read(json, static_cast<Derived&>(*this)); }
  void ReadOrderedJson(const nlohmann::ordered_json& json) final {
    TW::RH::Common::Json::Read(json, static_cast<Derived&>(*this));
  }
};

}  // namespace TW::RH::CoreLogic::StateLoading
