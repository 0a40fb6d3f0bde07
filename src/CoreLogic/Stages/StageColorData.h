// A row of the stage colour table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Stages {

struct StageColorData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<StageColorData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Stages
