// An achievement row.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Achievements {

struct AchievementData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AchievementData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Achievements
