// A row of the account level table: the experience at which its level begins (the first row is level 1)
// and the hard currency paid on reaching it.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Account {

struct AccountProgressionData : Common::Data::Entity {
  int64_t Experience = 0;
  int32_t HardCurrencyReward = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = AccountProgressionData;
    static const auto fields =
        Extend<D>(Common::Data::Entity::JsonFields(), Field("experience", &D::Experience),
                  Field("hard_currency_reward", &D::HardCurrencyReward));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Account
