/*
 * Draws four 32-bit words, spreads each over four bytes starting with the lowest, and prints the
 * 16 bytes as lower-case hex.
 */
#include "CoreLogic/Common/Guid.h"

#include <array>
#include <cstdint>
#include <random>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::Common {

std::function<uint32_t()> Guid::RandomWords;

std::string Guid::NewGuid() {
  static thread_local std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = RandomWords ? RandomWords() : device();
    for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
  }
  // Byte 6 keeps its low half under version 4, so 0xAB becomes 0x4B; byte 8 keeps six bits under
  // the variant, so 0xFF becomes 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}

}  // namespace TW::RH::CoreLogic::Common
