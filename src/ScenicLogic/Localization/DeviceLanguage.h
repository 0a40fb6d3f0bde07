// The languages, numbered as the platform numbers system languages; the saved language is this number.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Common/EnumNames.h"

namespace TW::RH::ScenicLogic::Localization {

enum class DeviceLanguage : int32_t {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// The language of a POSIX locale name ("ru_RU.UTF-8", "pt_BR", "zh_TW", "de"); Unknown for "C", "POSIX",
// an empty name or a language without a number.
[[nodiscard]] DeviceLanguage DeviceLanguageFromLocale(std::string_view locale);

// Reads an environment variable; none when unset.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
// The system's language from the locale environment, as gettext reads it: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG is the locale; unless it is "C" or "POSIX", the first entry of LANGUAGE comes
// before it. Unknown when nothing is set. Without a reader, the process environment is read.
[[nodiscard]] DeviceLanguage SystemLanguage(const EnvironmentReader& environment = nullptr);

}  // namespace TW::RH::ScenicLogic::Localization

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<ScenicLogic::Localization::DeviceLanguage> = true;

}  // namespace TW::RH::Common
