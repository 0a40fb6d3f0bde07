// Comparison of a measured number with a configured one, as offer and advertising conditions use it.
#pragma once

#include <cstdint>
#include <string_view>

namespace TW::RH::CommonModules {

enum class CompareType : int32_t {
  None = 0,
  Less = 1,
  LessEqual = 2,
  Equal = 3,
  Greater = 4,
  GreaterEqual = 5,
  NotEqual = 6,
  MultipleOf = 7,
  NotMultipleOf = 8,
};

// How the conditions of an offer combine.
enum class ComparerType : int32_t { And = 0, Or = 1 };

struct ConfigUtils {
  // countTo is the measured number, countWith the configured one. A configured 0 for the two
  // "multiple of" forms is a data error: it is logged, MultipleOf gives false and NotMultipleOf true.
  // Throws std::invalid_argument ("Compare Type is not valid!") for None or an undefined value.
  [[nodiscard]] static bool CompareByType(CompareType howCompare, int64_t countTo, int64_t countWith);
  [[nodiscard]] static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
};

}  // namespace TW::RH::CommonModules
