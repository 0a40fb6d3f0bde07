/*
 * Reduces attribution source names to lower-case letters and resolves them to referral links.
 * Incoming text passes through DecodeOne, IsLetter, ToLower and AppendUtf8 one code point at a
 * time, and the result is matched against the table. Table names are compared as stored, so they
 * must already be in the same normalised form, which FormatListWithDeeplinks produces.
 */
#include "CoreLogic/Settings/AppmetricaDeeplinks.h"

#include "CoreLogic/Utils/TrimWhiteSpace.h"

#include <locale.h>
#include <clocale>
#include <cwctype>

namespace TW::RH::Settings {

namespace {

// Decodes one UTF-8 sequence at `at` and moves past it; a malformed byte gives U+FFFD (not a letter).
char32_t DecodeOne(std::string_view text, size_t& at) {
  // Plain char may be signed; without the cast a byte such as 0xC3 could turn negative and fail
  // the range tests below.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int extra = -1;
  if (lead < 0x80)
    extra = 0;
  else if (lead >= 0xC0 && lead < 0xE0)
    extra = 1;
  else if (lead >= 0xE0 && lead < 0xF0)
    extra = 2;
  else if (lead >= 0xF0 && lead < 0xF8)
    extra = 3;
  if (extra < 0) {
    ++at;
    return 0xFFFD;
  }
  // The shifted mask leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
  // extra bytes. C3 89 gives 3, then (3 << 6) | 9 = U+00C9.
  char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
  for (int i = 1; i <= extra; ++i) {
    // The length test must come first, as it keeps byte() inside the text. On failure only the
    // lead is skipped, so in C3 41 the letter "A" is still decoded.
    if (at + i >= text.size() || (byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  at += 1 + static_cast<size_t>(extra);
  return cp;
}

// The inverse of DecodeOne: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Letter tests and lower-casing by the Unicode tables of the C library's UTF-8 locale, independent of
// the process locale.
locale_t Utf8Locale() {
  // Created once on first use and kept for the life of the process. If the locale can't be created
  // this stays null, and IsLetter then rejects everything beyond ASCII.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

bool IsLetter(char32_t cp) {
  if (cp < 0x80) return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
  const locale_t locale = Utf8Locale();
  return locale != static_cast<locale_t>(nullptr) && iswalpha_l(static_cast<wint_t>(cp), locale) != 0;
}

char32_t ToLower(char32_t cp) {
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
  const locale_t locale = Utf8Locale();
  if (locale == static_cast<locale_t>(nullptr)) return cp;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale));
}

}  // namespace

std::string AppmetricaDeeplinks::FormatMediaSource(std::string_view source) {
  std::string out;
  // There is no step here because DecodeOne moves `at` on by at least one byte, even for malformed
  // input.
  for (size_t at = 0; at < source.size();) {
    const char32_t cp = DecodeOne(source, at);
    if (IsLetter(cp)) AppendUtf8(out, ToLower(cp));
  }
  return out;
}

// Returns a reference into this object, so it lasts only while the table is unchanged. An empty
// adNetworkName occurs in every string and hides the entries after it.
const std::string& AppmetricaDeeplinks::LinkForNormalised(const std::string& normalised) const {
  for (const auto& entry : deeplinkByAdNetworks) {
    if (normalised.find(entry.adNetworkName) != std::string::npos) return entry.deeplink;
  }
  return unknownDeeplink;
}

std::string AppmetricaDeeplinks::GetDeeplink(std::string_view source) const {
  return LinkForNormalised(FormatMediaSource(source));
}

// The disabled list needs an exact match: "abc" there does not exclude "abcads". With
// sendUnknownDeeplink off the link texts are compared, so a listed network whose link equals
// unknownDeeplink is excluded too.
bool AppmetricaDeeplinks::IsExcludedDeeplink(std::string_view source) const {
  const std::string normalised = FormatMediaSource(source);
  if (sendUnknownDeeplink) {
    for (const auto& disabled : disabledAdNetworks) {
      if (disabled == normalised) return true;
    }
    return false;
  }
  return LinkForNormalised(normalised) == unknownDeeplink;
}

// Leaves disabledAdNetworks untouched; those names must be normalised already.
void AppmetricaDeeplinks::FormatListWithDeeplinks() {
  for (auto& entry : deeplinkByAdNetworks) {
    entry.deeplink = std::string(CoreLogic::Utils::TrimWhiteSpace(entry.deeplink));
    entry.adNetworkName = FormatMediaSource(entry.adNetworkName);
  }
}

}  // namespace TW::RH::Settings
