// A prize for reaching a stage of a chapter, as a reward table.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Meta::StageReward {

struct StageRewardData : Common::Data::Entity {
  std::string Chapter;
  int32_t Stage = 0;
  std::unordered_map<std::string, int32_t> Rewards;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<StageRewardData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Meta::StageReward
