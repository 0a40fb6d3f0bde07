// The input is a definitions document, as downloaded or packed.
#include "CoreLogic/Common/Definitions.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)TW::RH::CoreLogic::Common::Definitions::FromJson(TW::RH::Fuzz::Text(data, size));
  } catch (const TW::RH::Common::Json::JsonReadError&) {
  }
  return 0;
}
