// The saved lifetime counters: every counter ever read or written by its key, the enemy that last
// killed the hero and when the log-in counter was last examined (device local time).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/LocalClock.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

// A local date-time as "2024-05-10T15:00:00.25" (no zone: it is the device's wall clock), or
// "0001-01-01T00:00:00" for the zero date-time.
struct LocalDateTimeConverter {
  void Write(Json::JsonWriter& w, const TimeManagement::LocalDateTime& value) const;
  template <class J>
  void Read(const J& json, TimeManagement::LocalDateTime& out, const Json::ReadOptions&) const {
    if (!json.is_string()) throw Json::JsonReadError("expected a date-time text");
    out = Parse(json.template get_ref<const std::string&>());
  }
  [[nodiscard]] static TimeManagement::LocalDateTime Parse(std::string_view text);
};

struct StatisticsManagerState : StateLoading::JsonState<StatisticsManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.PlayerStatistics.StatisticsManagerState";
  // Year 1, January 1st, midnight: never examined.
  static constexpr TimeManagement::LocalDateTime kZeroDate{std::chrono::milliseconds(-62135596800000LL)};

  std::optional<std::string> LastKilledByEnemyId;
  // Ordered by key, so that a save reads the same on every build.
  std::map<int32_t, int32_t> StatisticsData;
  TimeManagement::LocalDateTime LastLogIn = kZeroDate;

  // Keys: CoreLogic/PlayerStatistics/PlayerStatisticsFields.cpp
  static const Json::Fields<StatisticsManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::PlayerStatistics
