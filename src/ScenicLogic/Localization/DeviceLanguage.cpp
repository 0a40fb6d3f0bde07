/*
 * Works out the system language in two steps. SystemLanguage picks one locale name from the
 * environment variables, and DeviceLanguageFromLocale cuts that name into language and territory
 * and looks the language up in a table. Chinese is decided by territory in code, outside the
 * table.
 */
#include "ScenicLogic/Localization/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace TW::RH::ScenicLogic::Localization {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// ISO 639 codes (two letters, some older or three-letter forms) to the language numbers.
constexpr std::pair<std::string_view, DeviceLanguage> kCodes[] = {
    {"af", DeviceLanguage::Afrikaans},     {"ar", DeviceLanguage::Arabic},
    {"eu", DeviceLanguage::Basque},        {"be", DeviceLanguage::Belarusian},
    {"bg", DeviceLanguage::Bulgarian},     {"ca", DeviceLanguage::Catalan},
    {"cs", DeviceLanguage::Czech},         {"da", DeviceLanguage::Danish},
    {"nl", DeviceLanguage::Dutch},         {"en", DeviceLanguage::English},
    {"et", DeviceLanguage::Estonian},      {"fo", DeviceLanguage::Faroese},
    {"fi", DeviceLanguage::Finnish},       {"fr", DeviceLanguage::French},
    {"de", DeviceLanguage::German},        {"el", DeviceLanguage::Greek},
    {"he", DeviceLanguage::Hebrew},        {"iw", DeviceLanguage::Hebrew},
    {"hu", DeviceLanguage::Hungarian},     {"is", DeviceLanguage::Icelandic},
    {"id", DeviceLanguage::Indonesian},    {"in", DeviceLanguage::Indonesian},
    {"it", DeviceLanguage::Italian},       {"ja", DeviceLanguage::Japanese},
    {"ko", DeviceLanguage::Korean},        {"lv", DeviceLanguage::Latvian},
    {"lt", DeviceLanguage::Lithuanian},    {"no", DeviceLanguage::Norwegian},
    {"nb", DeviceLanguage::Norwegian},     {"nn", DeviceLanguage::Norwegian},
    {"pl", DeviceLanguage::Polish},        {"pt", DeviceLanguage::Portuguese},
    {"ro", DeviceLanguage::Romanian},      {"ru", DeviceLanguage::Russian},
    {"sh", DeviceLanguage::SerboCroatian}, {"sr", DeviceLanguage::SerboCroatian},
    {"hr", DeviceLanguage::SerboCroatian}, {"bs", DeviceLanguage::SerboCroatian},
    {"sk", DeviceLanguage::Slovak},        {"sl", DeviceLanguage::Slovenian},
    {"es", DeviceLanguage::Spanish},       {"sv", DeviceLanguage::Swedish},
    {"th", DeviceLanguage::Thai},          {"tr", DeviceLanguage::Turkish},
    {"uk", DeviceLanguage::Ukrainian},     {"vi", DeviceLanguage::Vietnamese},
};

}  // namespace

// Traced for "pt_BR.UTF-8": name becomes "pt_br", language "pt" and territory "br", which gives
// Portuguese. A hyphen separates as well, so "zh-Hant" gives "zh" and "hant".
DeviceLanguage DeviceLanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
  // This view and the next point into name, so name has to stay alive and unchanged while they are
  // used.
  const std::string_view language = std::string_view(name).substr(0, name.find_first_of("_-"));
  // Without a separator the two sizes are equal, and a substr from size + 1 would throw; the test
  // yields an empty territory instead.
  const std::string_view territory =
      language.size() < name.size() ? std::string_view(name).substr(language.size() + 1) : std::string_view();
  if (language == "zh") {
    if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant")
      return DeviceLanguage::ChineseTraditional;
    if (territory == "cn" || territory == "sg" || territory == "hans")
      return DeviceLanguage::ChineseSimplified;
    // Reached by a bare "zh" or a territory not listed above.
    return DeviceLanguage::Chinese;
  }
  // Several codes may share a language: "no", "nb" and "nn" all give Norwegian.
  for (const auto& [code, value] : kCodes) {
    if (code == language) return value;
  }
  return DeviceLanguage::Unknown;
}

DeviceLanguage SystemLanguage(const EnvironmentReader& environment) {
  // Unset and empty variables both come out as an empty string. The null test matters, as a
  // std::string must not be built from a null pointer.
  const auto read = [&environment](const char* variable) -> std::string {
    if (environment) return environment(variable).value_or("");
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
  };
  // LANGUAGE is a colon-separated list of preferences; it is only honoured with a real locale set.
  std::string language = read("LANGUAGE");
  // With no colon, find gives npos and the whole value is kept.
  language = language.substr(0, language.find(':'));
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = read(variable);
    // An empty variable counts as unset: LC_ALL="" with LANG="de_DE" goes on to LANG and gives
    // German.
    if (value.empty()) continue;
    // Comes before LANGUAGE is used, so a "C" locale wins over any preference. The rfind from
    // position 0 is a prefix test that catches "C.UTF-8".
    if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) return DeviceLanguage::Unknown;
    // LANGUAGE="uk:ru" with LANG="ru_RU.UTF-8" gives Ukrainian. The answer is final even when that
    // entry is Unknown.
    if (!language.empty()) return DeviceLanguageFromLocale(language);
    return DeviceLanguageFromLocale(value);
  }
  return DeviceLanguage::Unknown;
}

}  // namespace TW::RH::ScenicLogic::Localization
