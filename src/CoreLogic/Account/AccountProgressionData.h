// A row of the account level table: the experience at which its level begins (the first row is level 1)
// and the hard currency paid on reaching it.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Account {

struct AccountProgressionData : Common::Data::Entity {
  int64_t Experience = 0;
  int32_t HardCurrencyReward = 0;

  // Keys: CoreLogic/Account/AccountFields.cpp
  static const Json::Fields<AccountProgressionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Account
