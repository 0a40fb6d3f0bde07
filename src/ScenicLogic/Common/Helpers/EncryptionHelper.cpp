/*
 * Two independent steps over raw bytes: a checksum header that is added and split off, and an XOR
 * with 16 bytes derived from a key. Both rest on the same byte hash, cut to 32 bits. Splitting
 * does not compare the checksum; the caller does that with ComputeChecksum.
 */
#include "ScenicLogic/Common/Helpers/EncryptionHelper.h"

#include <array>
#include <span>

#include "CoreLogic/HashHelper.h"

namespace TW::RH::ScenicLogic::Common::Helpers {
namespace {

std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Sixteen key bytes: the byte hash of the key followed by a salt byte, for four salts.
std::array<uint8_t, 16> KeyStream(std::string_view key) {
  std::array<uint8_t, 16> stream{};
  std::string salted(key);
  // A placeholder for the salt byte, overwritten in each pass with 0xA5 to 0xA8.
  salted += '\0';
  for (size_t block = 0; block < 4; ++block) {
    salted.back() = static_cast<char>(0xA5 + block);
    const auto h = static_cast<uint32_t>(CoreLogic::HashHelper::ComputeHash(AsBytes(salted)));
    for (size_t b = 0; b < 4; ++b) stream[block * 4 + b] = static_cast<uint8_t>(h >> (8 * b));
  }
  return stream;
}

}  // namespace

uint32_t EncryptionHelper::ComputeChecksum(std::string_view data) noexcept {
  return static_cast<uint32_t>(CoreLogic::HashHelper::ComputeHash(AsBytes(data)));
}

std::string EncryptionHelper::AddHashToData(std::string_view data) {
  const uint32_t hash = ComputeChecksum(data);
  std::string out;
  out.reserve(data.size() + 4);
  // Low byte first: 0x11223344 is written as 44 33 22 11.
  for (int b = 0; b < 4; ++b) out += static_cast<char>((hash >> (8 * b)) & 0xFF);
  out += data;
  return out;
}

bool EncryptionHelper::SplitHashFromData(std::string_view data, uint32_t& hash, std::string_view& payload) {
  if (data.size() < 4) return false;
  hash = 0;
  // The inner cast stops a byte of 0x80 or more from sign-extending over the higher bits.
  for (int b = 0; b < 4; ++b) hash |= static_cast<uint32_t>(static_cast<uint8_t>(data[b])) << (8 * b);
  // A view into `data`, valid only as long as its buffer; empty when `data` is exactly 4 bytes.
  payload = data.substr(4);
  return true;
}

std::string EncryptionHelper::GetXORedData(std::string_view data, std::string_view key) {
  const auto stream = KeyStream(key);
  std::string out(data);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) ^ stream[i % 16]);
  return out;
}

}  // namespace TW::RH::ScenicLogic::Common::Helpers
