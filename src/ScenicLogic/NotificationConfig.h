// The authoring record of one local notification: when in the day it comes, how many days apart, and
// the localisation keys of its title and text.
#pragma once

#include <algorithm>
#include <string>

namespace TW::RH {

struct NotificationConfig {
  int ID = 0;
  int hour = 0;
  int minute = 0;
  // Days.
  int Cooldown = 0;
  std::string TitleKey;
  std::string TextKey;

  [[nodiscard]] int Hour() const { return std::clamp(hour, 0, 23); }
  [[nodiscard]] int Minute() const { return std::clamp(minute, 0, 59); }
};

}  // namespace TW::RH
