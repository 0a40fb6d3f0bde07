// The field lists of IpLocation's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/IpLocation/SceneLocationService.h"

namespace TW::RH::ScenicLogic::TestIP {

const Json::Fields<IpInfo>& IpInfo::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<IpInfo>(Field("ip", &IpInfo::Ip), Field("country", &IpInfo::Country));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::TestIP

namespace TW::RH::ScenicLogic::IpLocation {

const Json::Fields<IpLocationSettings>& IpLocationSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<IpLocationSettings>(
      Field("IpServiceAddress", &IpLocationSettings::IpServiceAddress),
      Field("IpInfoServiceAddress", &IpLocationSettings::IpInfoServiceAddress));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::IpLocation
