/*
 * The constructor rejects a min above the max, so ToString can print a range that is not wide as
 * its single number.
 */
#include "CoreLogic/Common/IntRange.h"

#include <stdexcept>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::Common {

const IntRange IntRange::Zero{0, 0};

IntRange::IntRange(int32_t min, int32_t max) : min_(min), max_(max) {
  if (min > max) throw std::out_of_range("the min must be less than the max");
}

std::string IntRange::ToString() const {
  if (IsRange()) return fmt::format("({};{})", min_, max_);
  return fmt::to_string(min_);
}

}  // namespace TW::RH::CoreLogic::Common
