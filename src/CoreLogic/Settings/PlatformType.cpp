/*
 * Builds the path from the enum member's name, so renaming a member changes which resource is
 * looked up.
 */
#include "CoreLogic/Settings/PlatformType.h"

namespace TW::RH::Settings {

std::string PackedMainConfigPath(PlatformType type) {
  return "Config/Main." + std::string(TW::RH::Common::EnumToString(type));
}

}  // namespace TW::RH::Settings
