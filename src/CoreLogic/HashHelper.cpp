/*
 * Turns UTF-8 text or raw bytes into a signed 32-bit hash: FNV-1a over the bytes, then a final
 * mix. Text is first decoded to code points and re-split into UTF-16 units, each fed high byte
 * first, so "A" enters as 0x00, 0x41 while the byte overload would take 0x41 alone. Save files are
 * named by the result, so any change to a constant or step order loses them.
 */
#include "CoreLogic/HashHelper.h"

namespace TW::RH::CoreLogic {
namespace {

constexpr uint32_t kFnvOffset = 0x811C9DC5u;
constexpr uint32_t kFnvPrime = 0x01000193u;

constexpr uint32_t FnvStep(uint32_t h, uint8_t b) noexcept {
  return (h ^ b) * kFnvPrime;
}

// Right shifts propagate the sign; adds and left shifts wrap in unsigned arithmetic.
constexpr uint32_t ShiftRightSigned(uint32_t h, int bits) noexcept {
  return static_cast<uint32_t>(static_cast<int32_t>(h) >> bits);
}

// The sign-propagating shift affects results once the top bit is set: 0x80000000 shifted by 7
// gives 0xFF000000, not 0x01000000.
constexpr int32_t Mix(uint32_t h) noexcept {
  h += h << 13;
  h ^= ShiftRightSigned(h, 7);
  h += h << 3;
  h ^= ShiftRightSigned(h, 17);
  h += h << 5;
  return static_cast<int32_t>(h);
}

// Decodes one code point of UTF-8 at `i`, advancing it; a malformed sequence gives U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i) noexcept {
  const auto lead = static_cast<uint8_t>(s[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return U'\uFFFD';
  }
  // E2 82 AC builds 0x2, 0x82, then 0x20AC. A byte that doesn't continue the sequence is left
  // unread, so the next call decodes it as a lead.
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
    cp = (cp << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
  }
  return cp > 0x10FFFF ? U'\uFFFD' : cp;
}

uint32_t FnvUnit(uint32_t h, char16_t unit) noexcept {
  h = FnvStep(h, static_cast<uint8_t>(unit >> 8));
  return FnvStep(h, static_cast<uint8_t>(unit & 0xFF));
}

// Calls `unit` with each UTF-16 code unit of the UTF-8 text.
template <class F>
void ForEachUtf16Unit(std::string_view str, F&& unit) {
  for (size_t i = 0; i < str.size();) {
    const char32_t cp = NextCodePoint(str, i);
    if (cp < 0x10000) {
      unit(static_cast<char16_t>(cp));
      continue;
    }
    // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, giving D83D and DE00.
    const char32_t v = cp - 0x10000;
    unit(static_cast<char16_t>(0xD800 + (v >> 10)));
    unit(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
  }
}

}  // namespace

int32_t HashHelper::ComputeHash(std::string_view str) {
  uint32_t h = kFnvOffset;
  ForEachUtf16Unit(str, [&h](char16_t unit) { h = FnvUnit(h, unit); });
  return Mix(h);
}

std::u16string HashHelper::ToUtf16(std::string_view str) {
  std::u16string units;
  // Enough for any input, since no UTF-8 sequence yields more units than it has bytes.
  units.reserve(str.size());
  ForEachUtf16Unit(str, [&units](char16_t unit) { units.push_back(unit); });
  return units;
}

int32_t HashHelper::ComputeHash(std::span<const uint8_t> data) noexcept {
  uint32_t h = kFnvOffset;
  for (const uint8_t b : data) h = FnvStep(h, b);
  return Mix(h);
}

}  // namespace TW::RH::CoreLogic
