/*
 * Builds the device parameter list and derives three of the texts around it: the device class from
 * screen metrics, the country from locale variables and a shortened identifier for logs. The
 * functions keep no state, and the environment is read through the passed-in function.
 */
#include "ScenicLogic/Analytics/DeviceParameters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace TW::RH::ScenicLogic::Analytics {

namespace {

// Codes are matched exactly, in upper case. Keep the count equal to the rows: a spare empty pair
// would match an empty territory such as in "en_".
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kTerritories = {{
    {"AR", "Argentina"},   {"AT", "Austria"},       {"AU", "Australia"}, {"BE", "Belgium"},
    {"BR", "Brazil"},      {"BY", "Belarus"},       {"CA", "Canada"},    {"CH", "Switzerland"},
    {"CN", "China"},       {"CZ", "Czechia"},       {"DE", "Germany"},   {"DK", "Denmark"},
    {"ES", "Spain"},       {"FI", "Finland"},       {"FR", "France"},    {"GB", "United Kingdom"},
    {"IE", "Ireland"},     {"IN", "India"},         {"IT", "Italy"},     {"JP", "Japan"},
    {"KR", "South Korea"}, {"KZ", "Kazakhstan"},    {"MX", "Mexico"},    {"NL", "Netherlands"},
    {"NO", "Norway"},      {"PL", "Poland"},        {"RU", "Russia"},    {"SE", "Sweden"},
    {"UA", "Ukraine"},     {"US", "United States"},
}};

}  // namespace

AnalyticsParams DeviceParameters::Params() const {
  return {{"platform", "android"}, {"app_version", appVersion},           {"country", country},
          {"device", device},      {"tester", tester ? "true" : "false"}, {"userID", userId},
          {"ab_group", abGroup}};
}

std::string DeviceType(const DisplayMetrics& display) {
  const int longer = std::max(display.widthPixels, display.heightPixels);
  const int shorter = std::min(display.widthPixels, display.heightPixels);
  // Guards the divisions below; the negated comparison also catches a NaN dpi.
  if (shorter <= 0 || !(display.dpi > 0.0f)) return "Phone";
  // Truncates: 1920x1080 gives 1, while 2160x1080 gives 2 and is a phone at any size.
  const int ratio = longer / shorter;
  const double width = display.widthPixels / static_cast<double>(display.dpi);
  const double height = display.heightPixels / static_cast<double>(display.dpi);
  // In inches: 1920x1080 at 96 dpi is 20 by 11.25, a diagonal of about 22.9, so "Tablet".
  const double diagonal = std::sqrt(width * width + height * height);
  return ratio < 2 && diagonal > 6.5 ? "Tablet" : "Phone";
}

std::string CountryFromLocale(const std::function<const char*(const char*)>& getenv) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    // An empty variable counts as unset and the next one is tried.
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  const size_t underscore = locale.find('_');
  // Covers "C" as well as the case where no variable was set.
  if (underscore == std::string_view::npos) return "Unknown";
  std::string_view territory = locale.substr(underscore + 1);
  // Drops encoding and modifier: "de_DE@euro" leaves "DE".
  territory = territory.substr(0, territory.find_first_of(".@"));
  for (const auto& [code, name] : kTerritories)
    if (code == territory) return std::string(name);
  return "Unknown";
}

std::string RedactedId(std::string_view id) {
  // substr stops at the end, so a shorter identifier is taken whole.
  return std::string(id.substr(0, 4)) + "…";
}

}  // namespace TW::RH::ScenicLogic::Analytics
