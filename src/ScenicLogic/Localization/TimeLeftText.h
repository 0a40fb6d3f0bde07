// The time left until a far end (a festival's, its exchanger's) in whole days, hours and minutes, each with
// its unit ("52d 04h 07m"): a count of days running into hundreds never reads as the hours of a clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Localization {

inline constexpr std::string_view kDaysHoursMinutesKey = "Time_left_days_hours_minutes";

// The empty text once nothing is left; the units are the current language's (English without `localization`).
[[nodiscard]] inline std::string DaysHoursMinutesLeft(int64_t milliseconds,
                                                      const LocalizationManager* localization) {
  if (milliseconds <= 0) return {};
  const int64_t minutes = milliseconds / 60'000;
  const std::string days = std::to_string(minutes / (24 * 60));
  const std::string hours = fmt::format("{:02}", minutes / 60 % 24);
  const std::string rest = fmt::format("{:02}", minutes % 60);
  return localization != nullptr ? localization->GetTranslation(kDaysHoursMinutesKey, days, hours, rest)
                                 : fmt::format("{}d {}h {}m", days, hours, rest);
}

}  // namespace TW::RH::ScenicLogic::Localization
