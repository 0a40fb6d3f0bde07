// The field lists of Analytics's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Analytics/AnalyticsManagerState.h"
#include "ScenicLogic/Analytics/AnalyticsWindow.h"
#include "ScenicLogic/Analytics/Other/OtherAnalyticsFacade.h"

namespace TW::RH::ScenicLogic::Analytics {

const Json::Fields<AnalyticsAdData>& AnalyticsAdData::JsonFields() {
  using namespace Json;
  using S = AnalyticsAdData;
  // The list is built on the first call and lives until exit, so callers may hold the reference.
  // The key text, not the member name, ties a value to saved JSON: `_id` can be renamed freely,
  // "ID" can't.
  static const auto fields = MakeFields<S>(Field("ID", &S::_id), Field("TypeReward", &S::_typeReward),
                                           Field("NumberAds", &S::NumberAds));
  return fields;
}

const Json::Fields<AnalyticsManagerState>& AnalyticsManagerState::JsonFields() {
  using namespace Json;
  using S = AnalyticsManagerState;
  // All ten members of the record are listed; one added to the struct but not here would be lost
  // between runs. Losing MonsterKilledEvent, for example, would make OnStateLoaded draw it again.
  static const auto fields = MakeFields<S>(
      Field("FirstPlayTap", &S::FirstPlayTap), Field("FirstPurchaseSuccess", &S::FirstPurchaseSuccess),
      Field("HasSendConversionData", &S::HasSendConversionData),
      Field("FirstPurchaseTap", &S::FirstPurchaseTap), Field("MonsterKilledEvent", &S::MonsterKilledEvent),
      Field("PaymentNumber", &S::PaymentNumber), Field("SessionNumber", &S::SessionNumber),
      Field("SessionTime", &S::SessionTime), Field("WatchedAds", &S::WatchedAds),
      Field("LifeTime500_Sended", &S::LifeTime500_Sended));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Analytics

namespace TW::RH::ScenicLogic::Analytics::Other {

const Json::Fields<MeasurementSettings>& MeasurementSettings::JsonFields() {
  using namespace Json;
  // A single key, spelled exactly like its member.
  static const auto fields =
      MakeFields<MeasurementSettings>(Field("fileServer", &MeasurementSettings::fileServer));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Analytics::Other

namespace TW::RH::ScenicLogic::Analytics {

const Json::Fields<AnalyticsWindow>& AnalyticsWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // Calling Widget::JsonFields() inside the initializer makes sure the widget's list is built
  // before this one extends it, whichever of the two is asked for first.
  static const auto fields = Json::Extend<AnalyticsWindow>(
      Engine::Ui::Widget::JsonFields(), TemplateField("windowName", &AnalyticsWindow::windowName_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Analytics
