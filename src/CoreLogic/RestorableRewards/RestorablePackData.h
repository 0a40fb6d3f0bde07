// A restorable pack row: a category of common packs that become claimable again every `_restoreTime`
// seconds (the first-purchase packs once anything was bought in the store).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::RestorableRewards {

enum class RestorablePackCategory : int32_t { Daily = 0, Weekly = 1, FirstPurchase = 2 };
enum class PackStateKind : int32_t { Unknown = 0, Recharge = 1, ReadyToClaim = 2, Claimed = 3 };

struct RestorablePackData {
  RestorablePackCategory _category = RestorablePackCategory::Daily;
  std::vector<std::string> _packs;
  std::string _name;
  // Seconds.
  int64_t _restoreTime = 0;

  // Keys: CoreLogic/RestorableRewards/RestorableRewardsFields.cpp
  static const Json::Fields<RestorablePackData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::RestorableRewards
