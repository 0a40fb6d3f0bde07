// The input is a downloaded A/B manifest: it reads to entries or to nothing, never further.
#include <string_view>

#include "FuzzSupport.h"
#include "ScenicLogic/ABTesting/ABManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto entries = TW::RH::ScenicLogic::ABTesting::ABManifest::Read(text);
  TW::RH::Fuzz::Expect(!entries || !entries->empty(), "a manifest that reads has an entry");
  return 0;
}
