// Base of the two file stores of the older save: the protection's two steps, keyed by Key().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ScenicLogic/Loader/Saver/IRawSaveDataProvider.h"

namespace TW::RH::ScenicLogic::Loader {

class SaveProvider : public Saver::IRawSaveDataProvider {
 public:
  // The key of the protection: the device's unique identifier.
  [[nodiscard]] virtual std::string Key() const = 0;

 protected:
  // Checksum in front, then the keyed scramble over the whole buffer.
  [[nodiscard]] std::string EncryptData(std::string_view data) const;
  // Reverses EncryptData; false when the result fails its check (other device, damage, too short).
  [[nodiscard]] bool DecryptData(std::string_view encryptedData, std::string& outData) const;
  [[nodiscard]] static bool Validate(uint32_t hash, std::string_view data) noexcept;
};

}  // namespace TW::RH::ScenicLogic::Loader
