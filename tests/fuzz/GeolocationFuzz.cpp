// The input is an answer of the geolocation service: it reads to an object's two texts or to nothing.
#include <string_view>

#include "FuzzSupport.h"
#include "ScenicLogic/IpLocation/SceneLocationService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)TW::RH::ScenicLogic::IpLocation::SceneLocationService::ReadIpInfo(text);
  return 0;
}
