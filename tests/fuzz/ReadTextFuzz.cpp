// The input is the main configuration or the platform settings, both read through Json::ReadText.
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Settings/PlatformSettings.h"
#include "FuzzSupport.h"

using namespace TW::RH;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = Fuzz::Text(data, size);
  try {
    (void)CoreLogic::Configurations::MainConfig::FromJson(text);
  } catch (const Common::Json::JsonReadError&) {
  }
  try {
    (void)Settings::PlatformSettings::FromJson(text);
  } catch (const Common::Json::JsonReadError&) {
  }
  return 0;
}
