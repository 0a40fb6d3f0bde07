// The saved answers to the rating prompt and when it was last allowed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/RateUs/RateUsStatus.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::RateUs {

// A UTC date-time as ISO 8601 text: "2026-12-27T12:30:05.25Z", or "0001-01-01T00:00:00" for the empty
// date. Reading also takes a numeric offset ("+02:00") or no zone (read as UTC). Only years 1 to 9999
// in UTC have a four-digit form: a text whose offset moves it out of them is refused, and so is writing
// such a date, so a saved date always reads back.
struct IsoDateTimeConverter {
  void Write(Json::JsonWriter& w, const TimeManagement::DateTime& value) const;
  template <class J>
  void Read(const J& json, TimeManagement::DateTime& out, const Json::ReadOptions&) const {
    if (!json.is_string()) throw Json::JsonReadError("expected a date-time text");
    out = Parse(json.template get_ref<const std::string&>());
  }
  // Throws JsonReadError on text that is not such a date-time.
  [[nodiscard]] static TimeManagement::DateTime Parse(std::string_view text);
};

struct RateUsState : StateLoading::JsonState<RateUsState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.RateUs.RateUsState";
  // Year 1, January 1st, midnight: the date never set, and the earliest one the text form holds.
  static constexpr TimeManagement::DateTime kEmptyDate{std::chrono::milliseconds(-62135596800000LL)};
  // The last millisecond of year 9999, the latest one the text form holds.
  static constexpr TimeManagement::DateTime kLatestDate{std::chrono::milliseconds(253402300799999LL)};

  RateUsStatus Status = RateUsStatus::None;
  int32_t LowRateCount = 0;
  int32_t LaterCount = 0;
  TimeManagement::DateTime LastShowWindow = kEmptyDate;

  // Keys: CoreLogic/RateUs/RateUsFields.cpp
  static const Json::Fields<RateUsState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::RateUs
