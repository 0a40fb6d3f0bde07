// The field lists of Settings's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Settings/AppmetricaDeeplinks.h"
#include "CoreLogic/Settings/PlatformSetting.h"
#include "CoreLogic/Settings/PlatformSettings.h"

namespace TW::RH::Common::Json {

// The update store page is an object of one key.
template <>
struct Converter<TW::RH::Settings::UpdateGameSettings> {
  // Writes the object even when the address is empty, giving {"updateUrl":""}. The key must stay
  // the same as the one Read looks for.
  void Write(JsonWriter& w, const TW::RH::Settings::UpdateGameSettings& v) const {
    w.BeginObject();
    w.Key("updateUrl");
    w.String(v.updateUrl);
    w.EndObject();
  }
  // UpdateGameSettings has no JsonFields of its own, so this hand-written pair takes the place of
  // a field list.
  template <class J>
  void Read(const J& j, TW::RH::Settings::UpdateGameSettings& out, const ReadOptions& options) const {
    // An array, a string or null is refused here whatever options.tolerant says.
    if (!j.is_object()) throw JsonReadError("expected an object");
    // A missing key is no error: out.updateUrl simply keeps the value it had before the read.
    if (const J* url = FindKey(j, "updateUrl", options.caseInsensitiveKeys))
      Converter<std::string>{}.Read(*url, out.updateUrl, options);
  }
};

}  // namespace TW::RH::Common::Json

// Takes the JSON key from the member's own name: (AppsFlyerSettings, devKey) becomes
// Field("devKey", &AppsFlyerSettings::devKey). Renaming a member listed this way therefore changes
// the key, and data packed under the old name no longer matches. Field is unqualified, so each
// function that uses the macro needs its `using namespace Json`.
#define RH_SETTINGS_FIELD(Record, name) Field(#name, &Record::name)

namespace TW::RH::Settings {

const Json::Fields<DeeplinkByAdNetwork>& DeeplinkByAdNetwork::JsonFields() {
  using namespace Json;
  // Built on the first call and then shared, as in the other functions below. A local static is
  // initialised once even when threads race, does not depend on the initialisation order of other
  // files, and keeps the returned reference valid until the program exits.
  static const auto fields =
      MakeFields<DeeplinkByAdNetwork>(Field("deeplink", &DeeplinkByAdNetwork::deeplink),
                                      Field("adNetworkName", &DeeplinkByAdNetwork::adNetworkName));
  return fields;
}

// The record declares no AfterJsonRead step, and the keys map straight to the members. Network
// names are therefore used as packed, and must have been normalised before packing for the lookups
// to match.
const Json::Fields<AppmetricaDeeplinks>& AppmetricaDeeplinks::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AppmetricaDeeplinks>(
      Field("sendUnknownDeeplink", &AppmetricaDeeplinks::sendUnknownDeeplink),
      Field("unknownDeeplink", &AppmetricaDeeplinks::unknownDeeplink),
      Field("disabledAdNetworks", &AppmetricaDeeplinks::disabledAdNetworks),
      Field("deeplinkByAdNetworks", &AppmetricaDeeplinks::deeplinkByAdNetworks));
  return fields;
}

const Json::Fields<AppsFlyerSettings>& AppsFlyerSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AppsFlyerSettings>(RH_SETTINGS_FIELD(AppsFlyerSettings, devKey));
  return fields;
}

// appSecret has no entry on purpose, so a write leaves it out as well. Adding it here would put
// the secret into the packed settings.
const Json::Fields<DevToDevSettings>& DevToDevSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<DevToDevSettings>(RH_SETTINGS_FIELD(DevToDevSettings, appId));
  return fields;
}

const Json::Fields<FacebookSettings>& FacebookSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<FacebookSettings>(RH_SETTINGS_FIELD(FacebookSettings, appId));
  return fields;
}

// The second key holds a nested object, whose own keys come from AppmetricaDeeplinks::JsonFields.
const Json::Fields<AppmetricaSettings>& AppmetricaSettings::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<AppmetricaSettings>(RH_SETTINGS_FIELD(AppmetricaSettings, apiKey),
                                     RH_SETTINGS_FIELD(AppmetricaSettings, appmetricaDeeplinks));
  return fields;
}

const Json::Fields<AdjustSettings>& AdjustSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AdjustSettings>(RH_SETTINGS_FIELD(AdjustSettings, appToken));
  return fields;
}

// One nested object per service. The last key is "adjustSettings", with a suffix that the other
// four lack, because the macro copies the member name exactly.
const Json::Fields<AnalyticsSettings>& AnalyticsSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AnalyticsSettings>(
      RH_SETTINGS_FIELD(AnalyticsSettings, appsFlyer), RH_SETTINGS_FIELD(AnalyticsSettings, devToDev),
      RH_SETTINGS_FIELD(AnalyticsSettings, facebook), RH_SETTINGS_FIELD(AnalyticsSettings, appmetrica),
      RH_SETTINGS_FIELD(AnalyticsSettings, adjustSettings));
  return fields;
}

const Json::Fields<ScenicAdsSettings>& ScenicAdsSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ScenicAdsSettings>(RH_SETTINGS_FIELD(ScenicAdsSettings, gameId));
  return fields;
}

const Json::Fields<IronSourceAdsSettings>& IronSourceAdsSettings::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<IronSourceAdsSettings>(RH_SETTINGS_FIELD(IronSourceAdsSettings, appKey));
  return fields;
}

const Json::Fields<AdvertisementSettings>& AdvertisementSettings::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<AdvertisementSettings>(RH_SETTINGS_FIELD(AdvertisementSettings, scenicAds),
                                        RH_SETTINGS_FIELD(AdvertisementSettings, ironSourceAds));
  return fields;
}

const Json::Fields<ScenicServicesSettings>& ScenicServicesSettings::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ScenicServicesSettings>(RH_SETTINGS_FIELD(ScenicServicesSettings, projectName),
                                         RH_SETTINGS_FIELD(ScenicServicesSettings, organizationId),
                                         RH_SETTINGS_FIELD(ScenicServicesSettings, cloudProjectId));
  return fields;
}

const Json::Fields<RateUsSettings>& RateUsSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<RateUsSettings>(RH_SETTINGS_FIELD(RateUsSettings, storeId));
  return fields;
}

// The two parts are stored apart and joined by VersionsUrl, so any slash needed between them has
// to be part of one of the values.
const Json::Fields<GameVersionSettings>& GameVersionSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<GameVersionSettings>(
      RH_SETTINGS_FIELD(GameVersionSettings, cdnUrl), RH_SETTINGS_FIELD(GameVersionSettings, versions));
  return fields;
}

// updateGame goes through the Converter specialisation at the top of this file, which has to be
// declared before the code that uses it is instantiated.
const Json::Fields<PlatformSetting>& PlatformSetting::JsonFields() {
  using namespace Json;
  // The platform is stored by member name, such as "GoogleFree", not by number. Renaming a
  // PlatformType member thus breaks existing records, while the order of the members does not
  // matter to them.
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

// The outer "platform" selects and the "platform" inside each record is what it is compared with
// in GetSetting, so both use the same by-name form.
const Json::Fields<PlatformSettings>& PlatformSettings::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<PlatformSettings>(Field("platform", &PlatformSettings::platform, EnumByName<PlatformType>()),
                                   Field("settings", &PlatformSettings::settings));
  return fields;
}

}  // namespace TW::RH::Settings

#undef RH_SETTINGS_FIELD
