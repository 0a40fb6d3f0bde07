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
//
// The reading and writing code is compiled once, in the source file of the record's manager, beside the
// manager's own saved-record code:
//
//   #include "CoreLogic/StateLoading/JsonStateCode.h"
//   template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Haptic::HapticManagerState>;
//
// and a manager's header declares it beside its own (`extern template class ...JsonState<...>;` after the
// `StateManager` one), so that no other file that sees this code, a batch of files among them, instantiates
// it again.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/StateLoading/IState.h"

namespace TW::RH::CoreLogic::StateLoading {

template <class Derived>
class JsonState : public IState {
 public:
  void WriteJson(std::string& out) const final;
  void ReadJson(const nlohmann::json& json) final;
  void ReadOrderedJson(const nlohmann::ordered_json& json) final;
};

}  // namespace TW::RH::CoreLogic::StateLoading
