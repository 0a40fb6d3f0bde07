// The record of one kind of build: identifiers and version, the keys of the analytics, attribution and
// advertising services, the store identifier, the content server and the update store page. Keys and
// hosts are settings data (the packed platform settings), never code, and are never logged.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Settings/AppmetricaDeeplinks.h"
#include "CoreLogic/Settings/PlatformType.h"
#include "CoreLogic/Settings/UpdateGameSettings.h"

namespace TW::RH::Common::Json {

template <>
struct Converter<TW::RH::Settings::UpdateGameSettings> {
  void Write(JsonWriter& w, const TW::RH::Settings::UpdateGameSettings& v) const {
    w.BeginObject();
    w.Key("updateUrl");
    w.String(v.updateUrl);
    w.EndObject();
  }
  template <class J>
  void Read(const J& j, TW::RH::Settings::UpdateGameSettings& out, const ReadOptions& options) const {
    if (!j.is_object()) throw JsonReadError("expected an object");
    if (const J* url = FindKey(j, "updateUrl", options.caseInsensitiveKeys))
      Converter<std::string>{}.Read(*url, out.updateUrl, options);
  }
};

}  // namespace TW::RH::Common::Json

namespace TW::RH::Settings {

#define RH_SETTINGS_FIELD(Record, name) Field(#name, &Record::name)

struct AppsFlyerSettings {
  std::string devKey;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AppsFlyerSettings>(RH_SETTINGS_FIELD(AppsFlyerSettings, devKey));
    return fields;
  }
};

struct DevToDevSettings {
  std::string appId;
  // A service secret: read by nothing, and deliberately not read from the packed settings, which ship
  // with the game.
  std::string appSecret;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<DevToDevSettings>(RH_SETTINGS_FIELD(DevToDevSettings, appId));
    return fields;
  }
};

struct FacebookSettings {
  std::string appId;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<FacebookSettings>(RH_SETTINGS_FIELD(FacebookSettings, appId));
    return fields;
  }
};

struct AppmetricaSettings {
  std::string apiKey;
  AppmetricaDeeplinks appmetricaDeeplinks;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<AppmetricaSettings>(RH_SETTINGS_FIELD(AppmetricaSettings, apiKey),
                                       RH_SETTINGS_FIELD(AppmetricaSettings, appmetricaDeeplinks));
    return fields;
  }
};

struct AdjustSettings {
  std::string appToken;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AdjustSettings>(RH_SETTINGS_FIELD(AdjustSettings, appToken));
    return fields;
  }
};

struct AnalyticsSettings {
  AppsFlyerSettings appsFlyer;
  DevToDevSettings devToDev;
  FacebookSettings facebook;
  AppmetricaSettings appmetrica;
  AdjustSettings adjustSettings;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AnalyticsSettings>(
        RH_SETTINGS_FIELD(AnalyticsSettings, appsFlyer), RH_SETTINGS_FIELD(AnalyticsSettings, devToDev),
        RH_SETTINGS_FIELD(AnalyticsSettings, facebook), RH_SETTINGS_FIELD(AnalyticsSettings, appmetrica),
        RH_SETTINGS_FIELD(AnalyticsSettings, adjustSettings));
    return fields;
  }
};

struct ScenicAdsSettings {
  std::string gameId;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ScenicAdsSettings>(RH_SETTINGS_FIELD(ScenicAdsSettings, gameId));
    return fields;
  }
};

struct IronSourceAdsSettings {
  std::string appKey;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<IronSourceAdsSettings>(RH_SETTINGS_FIELD(IronSourceAdsSettings, appKey));
    return fields;
  }
};

struct AdvertisementSettings {
  ScenicAdsSettings scenicAds;
  IronSourceAdsSettings ironSourceAds;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<AdvertisementSettings>(RH_SETTINGS_FIELD(AdvertisementSettings, scenicAds),
                                          RH_SETTINGS_FIELD(AdvertisementSettings, ironSourceAds));
    return fields;
  }
};

struct ScenicServicesSettings {
  std::string projectName;
  std::string organizationId;
  std::string cloudProjectId;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ScenicServicesSettings>(RH_SETTINGS_FIELD(ScenicServicesSettings, projectName),
                                           RH_SETTINGS_FIELD(ScenicServicesSettings, organizationId),
                                           RH_SETTINGS_FIELD(ScenicServicesSettings, cloudProjectId));
    return fields;
  }
};

struct RateUsSettings {
  // The build's identifier in its store, put into the store link format at start-up.
  std::string storeId;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<RateUsSettings>(RH_SETTINGS_FIELD(RateUsSettings, storeId));
    return fields;
  }
};

struct GameVersionSettings {
  std::string cdnUrl;
  std::string versions;
  // cdnUrl followed directly by versions; no separator is added.
  [[nodiscard]] std::string VersionsUrl() const { return cdnUrl + versions; }
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<GameVersionSettings>(
        RH_SETTINGS_FIELD(GameVersionSettings, cdnUrl), RH_SETTINGS_FIELD(GameVersionSettings, versions));
    return fields;
  }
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<PlatformSetting>(
        Field("platform", &PlatformSetting::platform, EnumByName<PlatformType>()),
        RH_SETTINGS_FIELD(PlatformSetting, companyName), RH_SETTINGS_FIELD(PlatformSetting, productName),
        RH_SETTINGS_FIELD(PlatformSetting, packageName), RH_SETTINGS_FIELD(PlatformSetting, version),
        RH_SETTINGS_FIELD(PlatformSetting, versionCode), RH_SETTINGS_FIELD(PlatformSetting, analytics),
        RH_SETTINGS_FIELD(PlatformSetting, advertisement), RH_SETTINGS_FIELD(PlatformSetting, scenicServices),
        RH_SETTINGS_FIELD(PlatformSetting, rateUs), RH_SETTINGS_FIELD(PlatformSetting, gameVersionSettings),
        RH_SETTINGS_FIELD(PlatformSetting, updateGame));
    return fields;
  }
};

#undef RH_SETTINGS_FIELD

}  // namespace TW::RH::Settings
