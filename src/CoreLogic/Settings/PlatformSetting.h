// The record of one kind of build: identifiers and version, the keys of the analytics, attribution and
// advertising services, the store identifier, the content server and the update store page. Keys and
// hosts are settings data (the packed platform settings), never code, and are never logged.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Settings/AppmetricaDeeplinks.h"
#include "CoreLogic/Settings/PlatformType.h"
#include "CoreLogic/Settings/UpdateGameSettings.h"

namespace TW::RH::Settings {

struct AppsFlyerSettings {
  std::string devKey;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<AppsFlyerSettings>& JsonFields();
};

struct DevToDevSettings {
  std::string appId;
  // A service secret: read by nothing, and deliberately not read from the packed settings, which ship
  // with the game.
  std::string appSecret;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<DevToDevSettings>& JsonFields();
};

struct FacebookSettings {
  std::string appId;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<FacebookSettings>& JsonFields();
};

struct AppmetricaSettings {
  std::string apiKey;
  AppmetricaDeeplinks appmetricaDeeplinks;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<AppmetricaSettings>& JsonFields();
};

struct AdjustSettings {
  std::string appToken;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<AdjustSettings>& JsonFields();
};

struct AnalyticsSettings {
  AppsFlyerSettings appsFlyer;
  DevToDevSettings devToDev;
  FacebookSettings facebook;
  AppmetricaSettings appmetrica;
  AdjustSettings adjustSettings;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<AnalyticsSettings>& JsonFields();
};

struct ScenicAdsSettings {
  std::string gameId;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<ScenicAdsSettings>& JsonFields();
};

struct IronSourceAdsSettings {
  std::string appKey;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<IronSourceAdsSettings>& JsonFields();
};

struct AdvertisementSettings {
  ScenicAdsSettings scenicAds;
  IronSourceAdsSettings ironSourceAds;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<AdvertisementSettings>& JsonFields();
};

struct ScenicServicesSettings {
  std::string projectName;
  std::string organizationId;
  std::string cloudProjectId;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<ScenicServicesSettings>& JsonFields();
};

struct RateUsSettings {
  // The build's identifier in its store, put into the store link format at start-up.
  std::string storeId;
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<RateUsSettings>& JsonFields();
};

struct GameVersionSettings {
  std::string cdnUrl;
  std::string versions;
  // cdnUrl followed directly by versions; no separator is added.
  [[nodiscard]] std::string VersionsUrl() const { return cdnUrl + versions; }
  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<GameVersionSettings>& JsonFields();
};

struct PlatformSetting {
  PlatformType platform = PlatformType::GoogleFree;
  std::string companyName;
  std::string productName;
  std::string packageName;
  std::string version;
  int32_t versionCode = 0;
  AnalyticsSettings analytics;
  AdvertisementSettings advertisement;
  ScenicServicesSettings scenicServices;
  RateUsSettings rateUs;
  GameVersionSettings gameVersionSettings;
  UpdateGameSettings updateGame;

  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<PlatformSetting>& JsonFields();
};

}  // namespace TW::RH::Settings
