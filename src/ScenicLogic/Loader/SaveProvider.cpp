/*
 * Adds and checks the protection around a save's bytes: a checksum, then a keyed XOR over both.
 * DecryptData undoes the two steps in reverse and lets Validate decide.
 */
#include "ScenicLogic/Loader/SaveProvider.h"

#include "ScenicLogic/Common/Helpers/EncryptionHelper.h"

namespace TW::RH::ScenicLogic::Loader {
using Common::Helpers::EncryptionHelper;

std::string SaveProvider::EncryptData(std::string_view data) const {
  return EncryptionHelper::GetXORedData(EncryptionHelper::AddHashToData(data), Key());
}

bool SaveProvider::DecryptData(std::string_view encryptedData, std::string& outData) const {
  // XOR with the same key undoes itself, so one helper serves both directions.
  const std::string plain = EncryptionHelper::GetXORedData(encryptedData, Key());
  uint32_t hash = 0;
  std::string_view payload;
  if (!EncryptionHelper::SplitHashFromData(plain, hash, payload) || !Validate(hash, payload)) return false;
  // `outData` is written only after the check has passed.
  outData.assign(payload);
  return true;
}

bool SaveProvider::Validate(uint32_t hash, std::string_view data) noexcept {
  // An empty payload fails even when its checksum matches.
  return !data.empty() && EncryptionHelper::ComputeChecksum(data) == hash;
}

}  // namespace TW::RH::ScenicLogic::Loader
