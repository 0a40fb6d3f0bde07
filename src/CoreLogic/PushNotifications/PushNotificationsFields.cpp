// The field lists of PushNotifications's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/PushNotifications/PushPriority.h"

namespace TW::RH::CoreLogic::PushNotifications {

const Json::Fields<PushPriority>& PushPriority::JsonFields() {
  using namespace Json;
  using P = PushPriority;
  static const auto fields =
      MakeFields<P>(Field("Id", &P::Id), Field("Priority", &P::Priority), Field("CoolDown", &P::CoolDown));
  return fields;
}

}  // namespace TW::RH::CoreLogic::PushNotifications
