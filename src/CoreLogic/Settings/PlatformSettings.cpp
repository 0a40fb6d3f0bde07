/*
 * Reads the packed settings and picks the running platform's record by a linear scan.
 */
#include "CoreLogic/Settings/PlatformSettings.h"

#include "Common/Json/JsonIo.h"

namespace TW::RH::Settings {

// The pointer refers into `settings` and dangles once that vector reallocates or is destroyed.
const PlatformSetting* PlatformSettings::GetSetting() const {
  for (const auto& setting : settings) {
    if (setting.platform == platform) return &setting;
  }
  return nullptr;
}

PlatformSettings PlatformSettings::FromJson(std::string_view text) {
  return Json::ReadText<PlatformSettings>(text, {.caseInsensitiveKeys = true, .tolerant = false});
}

}  // namespace TW::RH::Settings
