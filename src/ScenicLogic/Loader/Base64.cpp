/*
 * Converts bytes to Base64 text and back, four characters for three bytes. Both directions collect
 * a group in one 24-bit number; Encode reads kAlphabet by six-bit value, Decode uses kReverse, the
 * same table turned round.
 */
#include "ScenicLogic/Loader/Base64.h"

#include <array>
#include <cstdint>

namespace TW::RH::ScenicLogic::Loader {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time: 'A' gives 0, 'a' gives 26, and -1 marks a character outside the alphabet.
constexpr std::array<int8_t, 256> MakeReverse() {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out;
  // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts matter where char is signed: a byte from 0x80 up would otherwise spread ones over
    // the higher bits. "Man" gives 0x4D616E, read as 19, 22, 5, 46: "TWFu".
    const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                       static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest == 0) return out;
  // One or two bytes are left, and the missing ones count as zero: "M" gives "TQ==".
  uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
  if (rest == 2) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
  out += kAlphabet[v >> 18];
  out += kAlphabet[(v >> 12) & 63];
  out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
  out += '=';
  return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t buffer = 0;
  int held = 0;
  int padding = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      // Padding shifts in six zero bits, so a padded group is cut into bytes by the same shifts as
      // a full one.
      buffer <<= 6;
    } else {
      const int8_t value = kReverse[static_cast<uint8_t>(c)];
      if (value < 0 || padding > 0) return std::nullopt;
      buffer = buffer << 6 | static_cast<uint32_t>(value);
    }
    if (++held < 4) continue;
    if (padding > 2) return std::nullopt;
    out += static_cast<char>(buffer >> 16);
    if (padding < 2) out += static_cast<char>((buffer >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(buffer & 0xFF);
    buffer = 0;
    held = 0;
    // A count of 3 makes later data fail at once, and a later '=' fails at the group check or as
    // an unfinished group.
    if (padding > 0) padding = 3;  // nothing may follow a padded group
  }
  // An unfinished group is refused: "TQ" without its padding gives none.
  if (held != 0) return std::nullopt;
  return out;
}

}  // namespace TW::RH::ScenicLogic::Loader
