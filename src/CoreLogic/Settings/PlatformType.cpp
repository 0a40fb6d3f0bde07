#include "CoreLogic/Settings/PlatformType.h"

namespace TW::RH::Settings {

std::string_view PlatformTypeName(PlatformType type) {
  for (const auto& entry : kPlatformTypeNames) {
    if (entry.value == type) return entry.name;
  }
  return {};
}

std::optional<PlatformType> ParsePlatformType(std::string_view name) {
  for (const auto& entry : kPlatformTypeNames) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

std::string PackedMainConfigPath(PlatformType type) {
  return "Config/Main." + std::string(PlatformTypeName(type));
}

}  // namespace TW::RH::Settings
