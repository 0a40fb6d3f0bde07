// A row of the stats table, looked up by its stat: its default value and how worn items combine it.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Stats/Stat.h"

namespace TW::RH::CoreLogic::Stats {

// How the values of several worn items of one stat combine.
enum class StatKind : int32_t {
  // The values add up.
  Addendum = 0,
  // Each value is a share taken off what the others leave: 0.2 and 0.5 give 1 - 0.8 x 0.5 = 0.6.
  Multiplier = 1,
};

struct StatData {
  Stats::Stat Stat = Stats::Stat::HP;
  float DefaultValue = 0.0f;
  StatKind Kind = StatKind::Addendum;

  // Keys: CoreLogic/Stats/StatsFields.cpp
  static const Json::Fields<StatData>& JsonFields();
};

// One stat's total over the worn items, to which the stat's default value is added.
class StatTotal {
 public:
  explicit StatTotal(StatKind kind) : kind_(kind) {}

  void Add(float value) {
    if (kind_ == StatKind::Multiplier) {
      shareLeft_ *= 1.0f - value;
    } else {
      sum_ += value;
    }
  }
  // The sum, or 1 - the product of (1 - v); 0 before any value.
  [[nodiscard]] float Value() const { return kind_ == StatKind::Multiplier ? 1.0f - shareLeft_ : sum_; }

 private:
  StatKind kind_;
  float sum_ = 0.0f;
  float shareLeft_ = 1.0f;
};

}  // namespace TW::RH::CoreLogic::Stats
