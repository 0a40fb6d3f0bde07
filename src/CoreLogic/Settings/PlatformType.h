// The kinds of build. A member's name also names the packed main configuration ("Config/Main.GoogleFree").
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"

namespace TW::RH::Settings {

enum class PlatformType : int32_t {
  GoogleFree = 0,
  GooglePaid = 1,
  Apple = 2,
  GoogleTest = 3,
  AppleTest = 4
};

// The desktop build runs as this platform unless a setting chooses another.
inline constexpr PlatformType kDefaultPlatform = PlatformType::GoogleFree;

// "Config/Main." followed by the platform's name: the resource path of its packed configuration.
[[nodiscard]] std::string PackedMainConfigPath(PlatformType type);

}  // namespace TW::RH::Settings
