// A talent with its named parameters.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/ParameteredData.h"

namespace TW::RH::CoreLogic::Talents {

struct TalentCommonData : Common::Data::ParameteredData {
  [[nodiscard]] std::string_view TypeName() const override { return "TalentCommonData"; }

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<TalentCommonData>(Common::Data::ParameteredData::JsonFields());
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Talents
