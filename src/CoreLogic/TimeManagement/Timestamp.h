// A signed count of milliseconds: since 1970-01-01 00:00:00 UTC for a time point, plain milliseconds for
// a duration. Arithmetic wraps like 64-bit two's complement (computed unsigned, so never undefined).
// JSON form (field list): {"value": n}.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::TimeManagement {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct Timestamp {
  constexpr Timestamp() = default;
  constexpr explicit Timestamp(int64_t milliseconds) : value(milliseconds) {}

  [[nodiscard]] static constexpr Timestamp FromSeconds(int64_t seconds) {
    return Timestamp(Mul(seconds, 1000));
  }
  [[nodiscard]] static constexpr Timestamp FromHours(int64_t hours) { return Timestamp(Mul(hours, 3600000)); }

  // Adds seconds * 1000, computed in double precision and truncated toward zero.
  [[nodiscard]] Timestamp AddSeconds(double seconds) const;
  // The UTC date-time of this time point.
  [[nodiscard]] DateTime ToDateTime() const { return DateTime(std::chrono::milliseconds(value)); }
  // -1, 0 or 1.
  [[nodiscard]] constexpr int CompareTo(Timestamp other) const {
    return value < other.value ? -1 : (value > other.value ? 1 : 0);
  }
  // Decimal digits, with "-" when negative; independent of locale.
  [[nodiscard]] std::string ToString() const { return std::to_string(value); }
  // The low 32 bits exclusive-or the high 32 bits.
  [[nodiscard]] constexpr int32_t GetHashCode() const {
    const auto bits = static_cast<uint64_t>(value);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
  }

  constexpr explicit operator int64_t() const { return value; }

  friend constexpr Timestamp operator+(Timestamp a, Timestamp b) { return Timestamp(Add(a.value, b.value)); }
  friend constexpr Timestamp operator-(Timestamp a, Timestamp b) {
    return Timestamp(static_cast<int64_t>(static_cast<uint64_t>(a.value) - static_cast<uint64_t>(b.value)));
  }
  friend constexpr auto operator<=>(Timestamp, Timestamp) = default;

  // "Never": compares greater than every other time point.
  static const Timestamp EndOfTime;

  int64_t value = 0;

  // Keys: CoreLogic/TimeManagement/TimeManagementFields.cpp
  static const Json::Fields<Timestamp>& JsonFields();

 private:
  static constexpr int64_t Add(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
  }
  static constexpr int64_t Mul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
  }
};

inline constexpr Timestamp Timestamp::EndOfTime{std::numeric_limits<int64_t>::max()};

}  // namespace TW::RH::CoreLogic::TimeManagement

template <>
struct std::hash<TW::RH::CoreLogic::TimeManagement::Timestamp> {
  size_t operator()(const TW::RH::CoreLogic::TimeManagement::Timestamp& t) const noexcept {
    return std::hash<int64_t>{}(t.value);
  }
};
