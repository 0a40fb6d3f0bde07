/*
 * Turns configuration text into a MainConfig through the shared JSON reader, lenient about the
 * case of keys but not in tolerant mode.
 */
#include "CoreLogic/Configurations/MainConfig.h"
#include "Common/Json/JsonIo.h"

namespace TW::RH::CoreLogic::Configurations {

MainConfig MainConfig::FromJson(std::string_view text) {
  return Json::ReadText<MainConfig>(text, {.caseInsensitiveKeys = true, .tolerant = false});
}

}  // namespace TW::RH::CoreLogic::Configurations
