// The kinds of build. A member's name also names the packed main configuration ("Config/Main.GoogleFree").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/JsonConverters.h"

namespace TW::RH::Settings {

enum class PlatformType : int32_t {
  GoogleFree = 0,
  GooglePaid = 1,
  Apple = 2,
  GoogleTest = 3,
  AppleTest = 4
};

inline constexpr TW::RH::Common::Json::EnumName<PlatformType> kPlatformTypeNames[] = {
    {PlatformType::GoogleFree, "GoogleFree"},
    {PlatformType::GooglePaid, "GooglePaid"},
    {PlatformType::Apple, "Apple"},
    {PlatformType::GoogleTest, "GoogleTest"},
    {PlatformType::AppleTest, "AppleTest"}};

// The desktop build runs as this platform unless a setting chooses another.
inline constexpr PlatformType kDefaultPlatform = PlatformType::GoogleFree;

[[nodiscard]] std::string_view PlatformTypeName(PlatformType type);
// The member with exactly this name, for the command-line setting; none for an unknown name.
[[nodiscard]] std::optional<PlatformType> ParsePlatformType(std::string_view name);
// "Config/Main." followed by the platform's name: the resource path of its packed configuration.
[[nodiscard]] std::string PackedMainConfigPath(PlatformType type);

}  // namespace TW::RH::Settings
