// An immutable integer range [Min, Max], as reward previews show amounts; min may equal max.
#pragma once

#include <cstdint>
#include <string>

namespace TW::RH::CoreLogic::Common {

class IntRange {
 public:
  // Throws std::out_of_range when min is greater than max.
  IntRange(int32_t min, int32_t max);
  // One number v is the range (v, v).
  IntRange(int32_t value) : IntRange(value, value) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] int32_t Min() const { return min_; }
  [[nodiscard]] int32_t Max() const { return max_; }
  [[nodiscard]] bool IsRange() const { return min_ < max_; }

  // "(2;5)" for a range, the single number ("7") otherwise.
  [[nodiscard]] std::string ToString() const;

  friend bool operator==(const IntRange&, const IntRange&) = default;

  static const IntRange Zero;

 private:
  int32_t min_;
  int32_t max_;
};

}  // namespace TW::RH::CoreLogic::Common
