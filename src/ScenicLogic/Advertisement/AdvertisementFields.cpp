// The field lists of Advertisement's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/LocalAdPanel.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"

namespace TW::RH::ScenicLogic::Advertisement {

const Json::Fields<LocalAdNetworkSettings>& LocalAdNetworkSettings::JsonFields() {
  using namespace Json;
  using S = LocalAdNetworkSettings;
  // Outcome is text here and becomes a LocalAdOutcome in LocalAdNetwork's constructor, where a
  // name that matches none falls back to RewardThenHidden. AnswerDelaySec is in seconds, and 0 or
  // less answers within the show call itself. Neither of the two affects a showing while
  // PlayerAnswers is set.
  static const auto fields = MakeFields<S>(
      Field("PlayerAnswers", &S::PlayerAnswers), Field("Outcome", &S::Outcome),
      Field("AnswerDelaySec", &S::AnswerDelaySec), Field("Revenue", &S::Revenue),
      Field("NetworkName", &S::NetworkName), Field("CreativeIdentifier", &S::CreativeIdentifier),
      Field("NetworkPlacement", &S::NetworkPlacement), Field("RevenuePrecision", &S::RevenuePrecision));
  return fields;
}

const Json::Fields<AdvertisingSettings>& AdvertisingSettings::JsonFields() {
  using namespace Json;
  using S = AdvertisingSettings;
  static const auto fields = MakeFields<S>(
      Field("Provider", &S::Provider), Field("SdkKey", &S::SdkKey),
      Field("RewardedAdUnitId", &S::RewardedAdUnitId),
      Field("InterstitialAdUnitId", &S::InterstitialAdUnitId), Field("BannerAdUnitId", &S::BannerAdUnitId),
      Field("AppOpenAdUnitId", &S::AppOpenAdUnitId), Field("AdPlatform", &S::AdPlatform),
      Field("StartDelaySec", &S::StartDelaySec), Field("NoAnswerTimeoutSec", &S::NoAnswerTimeoutSec),
      Field("Network", &S::Network));
  return fields;
}

const Json::Fields<LocalAdPanel>& LocalAdPanel::JsonFields() {
  using Engine::Ui::TemplateField;
  // The list begins with the fields of Widget and adds the panel's own three, so a field added to
  // the base list reaches the panel without a change here. Asking for the base list inside a local
  // static defers it to the first call, so it does not depend on the order in which source files
  // initialise their statics.
  static const auto fields = Json::Extend<LocalAdPanel>(
      Engine::Ui::Widget::JsonFields(), TemplateField("placementText", &LocalAdPanel::placementText_),
      TemplateField("watchButton", &LocalAdPanel::watchButton_),
      TemplateField("closeButton", &LocalAdPanel::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Advertisement
