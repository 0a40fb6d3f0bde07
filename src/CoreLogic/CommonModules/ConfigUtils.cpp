/*
 * Tests a measured number against a configured one under a rule picked by enum value. The ordering
 * and equality rules answer straight from the switch, while the two divisibility rules share one
 * branch that deals with a zero divisor before any remainder is taken. A value that matches no
 * rule leaves the switch and ends in the throw.
 */
#include "CoreLogic/CommonModules/ConfigUtils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Debug.h"

namespace TW::RH::CommonModules {

namespace {

// Truncating remainder without the two undefined cases: x % 0 is refused by the caller, and
// INT64_MIN % -1 overflows although every number is a multiple of -1.
bool IsMultiple(int64_t countTo, int64_t countWith) {
  // The -1 test must stay on the left, because || then skips the remainder. Signs do no harm: -6 %
  // 3 is 0 and -7 % 3 is -1.
  return countWith == -1 || countTo % countWith == 0;
}

}  // namespace

bool ConfigUtils::CompareByType(CompareType howCompare, int64_t countTo, int64_t countWith) {
  switch (howCompare) {
    case CompareType::Less:
      return countTo < countWith;
    case CompareType::LessEqual:
      return countTo <= countWith;
    case CompareType::Equal:
      return countTo == countWith;
    case CompareType::Greater:
      return countTo > countWith;
    case CompareType::GreaterEqual:
      return countTo >= countWith;
    case CompareType::NotEqual:
      return countTo != countWith;
    case CompareType::MultipleOf:
    case CompareType::NotMultipleOf: {
      const bool wantMultiple = howCompare == CompareType::MultipleOf;
      if (countWith == 0) {
        CoreLogic::Debug::LogError(
            fmt::format("Compare Type {} with a configured 0 for {}", static_cast<int>(howCompare), countTo));
        return !wantMultiple;
      }
      // 10 against 4 leaves 2, so IsMultiple is false: MultipleOf gives false == true, hence
      // false, and NotMultipleOf gives false == false, hence true.
      return IsMultiple(countTo, countWith) == wantMultiple;
    }
    case CompareType::None:
      break;
  }
  throw std::invalid_argument("Compare Type is not valid!");
}

}  // namespace TW::RH::CommonModules
