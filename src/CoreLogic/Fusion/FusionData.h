// A row of the item fusion table: three items of `From` merge into one of `To`.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Fusion {

struct FusionData {
  // The definition id of the items merged.
  std::string From;
  // The definition id of the item obtained.
  std::string To;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<FusionData>(Field("from", &FusionData::From), Field("to", &FusionData::To));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Fusion
