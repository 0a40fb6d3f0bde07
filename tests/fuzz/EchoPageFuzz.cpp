// The input is an answer of the public-address echo page: the cut gives an address literal or nothing.
#include <arpa/inet.h>

#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "ScenicLogic/IpLocation/SceneLocationService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto address = TW::RH::ScenicLogic::IpLocation::SceneLocationService::CutEchoPage(text);
  if (!address) return 0;
  unsigned char buffer[16];
  const bool literal =
      inet_pton(AF_INET, address->c_str(), buffer) == 1 || inet_pton(AF_INET6, address->c_str(), buffer) == 1;
  TW::RH::Fuzz::Expect(literal, "the echo page gives only an address literal", *address);
  TW::RH::Fuzz::Expect(address->find_first_of("/?#<>% ") == std::string::npos, "nothing beyond an address",
                       *address);
  return 0;
}
