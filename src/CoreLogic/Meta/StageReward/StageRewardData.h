// A prize for reaching a stage of a chapter, as a reward table.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Meta::StageReward {

struct StageRewardData : Common::Data::Entity {
  std::string Chapter;
  int32_t Stage = 0;
  std::unordered_map<std::string, int32_t> Rewards;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = StageRewardData;
    static const auto fields = Extend<S>(Common::Data::Entity::JsonFields(), Field("chapter", &S::Chapter),
                                         Field("stage", &S::Stage), Field("rewards", &S::Rewards));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Meta::StageReward
