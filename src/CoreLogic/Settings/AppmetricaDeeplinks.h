// The analytics service's table that turns an install's attribution source into a referral link.
// Source names are compared in normalised form: letters only, lower-cased.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::Settings {

struct DeeplinkByAdNetwork {
  std::string deeplink;
  // A normalised source name, or a part of one.
  std::string adNetworkName;

  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<DeeplinkByAdNetwork>& JsonFields();
};

struct AppmetricaDeeplinks {
  // Whether installs from sources the table does not know are reported too (with unknownDeeplink).
  bool sendUnknownDeeplink = false;
  std::string unknownDeeplink;
  // Normalised source names never reported; consulted only when sendUnknownDeeplink is on.
  std::vector<std::string> disabledAdNetworks;
  // In priority order: the first entry whose name occurs inside the normalised source wins.
  std::vector<DeeplinkByAdNetwork> deeplinkByAdNetworks;

  [[nodiscard]] std::string GetDeeplink(std::string_view source) const;
  [[nodiscard]] bool IsExcludedDeeplink(std::string_view source) const;
  // Keeps the letters (any script) of a UTF-8 name and lower-cases them: "Some Network 2" -> "somenetwork".
  [[nodiscard]] static std::string FormatMediaSource(std::string_view source);
  // Normalises the table in place (an authoring step): trims the links and normalises the names.
  void FormatListWithDeeplinks();

  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<AppmetricaDeeplinks>& JsonFields();

 private:
  [[nodiscard]] const std::string& LinkForNormalised(const std::string& normalised) const;
};

}  // namespace TW::RH::Settings
