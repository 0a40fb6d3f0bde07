// The field lists of UserIP's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/UserIP/UserIpManager.h"

namespace TW::RH::CoreLogic::UserIP {

const Json::Fields<UserIpManagerState>& UserIpManagerState::JsonFields() {
  static const auto fields = Json::MakeFields<UserIpManagerState>();
  return fields;
}

}  // namespace TW::RH::CoreLogic::UserIP
