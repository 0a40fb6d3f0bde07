// The field lists of Tester's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Tester/TesterManager.h"

namespace TW::RH::ScenicLogic::Tester {

const Json::Fields<TesterDevice>& TesterDevice::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<TesterDevice>(Field("userName", &TesterDevice::userName),
                                                      Field("deviceId", &TesterDevice::deviceId),
                                                      Field("playerId", &TesterDevice::playerId));
  return fields;
}

const Json::Fields<TesterData>& TesterData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<TesterData>(Field("devices", &TesterData::devices));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Tester
