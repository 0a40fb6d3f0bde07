// The protection of the older save file: a checksum put in front of the data and a byte scramble keyed
// by the device, so a file only reads back on the device that wrote it and damage is detected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::Common::Helpers {

class EncryptionHelper {
 public:
  [[nodiscard]] static uint32_t ComputeChecksum(std::string_view data) noexcept;
  // The 4-byte little-endian checksum of `data`, followed by `data`.
  [[nodiscard]] static std::string AddHashToData(std::string_view data);
  // Takes the first 4 bytes back as the checksum and the rest as the payload; false when shorter.
  [[nodiscard]] static bool SplitHashFromData(std::string_view data, uint32_t& hash,
                                              std::string_view& payload);
  // Scrambles `data` with a stream derived from `key`; applying it again with the same key undoes it.
  [[nodiscard]] static std::string GetXORedData(std::string_view data, std::string_view key);
};

}  // namespace TW::RH::ScenicLogic::Common::Helpers
