// A row of the talent table: one talent kind at one learned level, the overall talent level from which
// it may be bought, whether it may be bought, and the kind's bonus values among its parameters.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/ParameteredData.h"
#include "CoreLogic/Talents/TalentType.h"

namespace TW::RH::CoreLogic::Talents {

struct TalentCommonData : Common::Data::ParameteredData {
  [[nodiscard]] std::string_view TypeName() const override { return "TalentCommonData"; }
  [[nodiscard]] const std::string& ID() const { return ID_; }

  std::string ID_;
  TalentType Type = TalentType::Strength;
  int32_t Level = 0;
  int32_t RequiredLevel = 0;
  bool Enable = false;

  // Keys: CoreLogic/Talents/TalentsFields.cpp
  static const Json::Fields<TalentCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Talents
