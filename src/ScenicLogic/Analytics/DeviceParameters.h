// The seven device parameters the fan-out appends to every analytics event, and how each is read on
// this platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ScenicLogic/Analytics/AnalyticsParam.h"

namespace TW::RH::ScenicLogic::Analytics {

// A screen as the "device" parameter sees it.
struct DisplayMetrics {
  int widthPixels = 1920;
  int heightPixels = 1080;
  float dpi = 96.0f;
};

struct DeviceParameters {
  std::string appVersion;
  std::string country = "Unknown";
  std::string device = "Phone";
  bool tester = false;
  // The per-install identifier, never a hardware one.
  std::string userId;
  std::string abGroup;

  // "platform", "app_version", "country", "device", "tester", "userID", "ab_group", in that order.
  [[nodiscard]] AnalyticsParams Params() const;
};

// "Tablet" when the longer side over the shorter (integer division) is below 2 and the diagonal is
// more than 6.5 inches; "Phone" otherwise (also for a screen with no size or dpi).
[[nodiscard]] std::string DeviceType(const DisplayMetrics& display);

// The English name of the territory of the process's locale: the first set of LC_ALL, LC_MESSAGES and
// LANG ("en_GB.UTF-8" gives "United Kingdom"); "Unknown" without a territory or for one the table
// lacks. `getenv` reads a variable (none when unset).
[[nodiscard]] std::string CountryFromLocale(const std::function<const char*(const char*)>& getenv);

// The first 4 characters of an identifier and an ellipsis, for the log.
[[nodiscard]] std::string RedactedId(std::string_view id);

}  // namespace TW::RH::ScenicLogic::Analytics
