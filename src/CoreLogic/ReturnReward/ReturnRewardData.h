// A row of the rewards for returning players: the common pack an absence of `_time` seconds earns.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::ReturnReward {

struct ReturnRewardData {
  std::string _name;
  std::string _packId;
  // Seconds away.
  int64_t _time = 0;

  bool operator==(const ReturnRewardData&) const = default;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ReturnRewardData;
    static const auto fields =
        MakeFields<D>(Field("_name", &D::_name), Field("_packId", &D::_packId), Field("_time", &D::_time));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::ReturnReward
