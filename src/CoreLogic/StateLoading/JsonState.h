// The usual base of a saved record: writes and reads the record through its field list.
//
//   struct HapticManagerState : JsonState<HapticManagerState> {
//     static constexpr std::string_view kFullTypeName = "CoreLogic.Haptic.HapticManagerState";
//     bool Enabled = false;
//     // Keys: CoreLogic/Haptic/HapticFields.cpp
//     static const TW::RH::Common::Json::Fields<HapticManagerState>& JsonFields();
//   };
//
// Each function is one call into the record's list, which its feature's Fields.cpp compiles.
#pragma once

#include <string>

#include "Common/Json/Fields.h"
#include "Common/Json/JsonWriter.h"
#include "CoreLogic/StateLoading/IState.h"

namespace TW::RH::CoreLogic::StateLoading {

template <class Derived>
class JsonState : public IState {
 public:
  void WriteJson(std::string& out) const final {
    Json::JsonWriter writer(out);
    Derived::JsonFields().Write(writer, static_cast<const Derived&>(*this));
  }
  void ReadJson(const nlohmann::json& json) final {
    Derived::JsonFields().Read(json, static_cast<Derived&>(*this), {});
  }
  void ReadOrderedJson(const nlohmann::ordered_json& json) final {
    Derived::JsonFields().Read(json, static_cast<Derived&>(*this), {});
  }
};

}  // namespace TW::RH::CoreLogic::StateLoading
