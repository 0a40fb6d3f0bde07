// Base of the two file stores of the older save: the protection's two steps, keyed by Key().
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ScenicLogic/Loader/Saver/IRawSaveDataProvider.h"

namespace TW::RH::ScenicLogic::Loader {

// A file store: `path` is the file, `deviceId` the device's unique identifier.
class SaveProvider : public Saver::IRawSaveDataProvider {
 public:
  SaveProvider(std::filesystem::path path, std::string deviceId)
      : path_(std::move(path)), id_(std::move(deviceId)) {}

  // The key of the protection: the device's unique identifier.
  [[nodiscard]] virtual std::string Key() const { return id_; }
  // Deletes the file.
  void RemoveData() override { std::filesystem::remove(path_); }
  [[nodiscard]] bool HasData() const override { return std::filesystem::exists(path_); }

 protected:
  // Checksum in front, then the keyed scramble over the whole buffer.
  [[nodiscard]] std::string EncryptData(std::string_view data) const;
  // Reverses EncryptData; false when the result fails its check (other device, damage, too short).
  [[nodiscard]] bool DecryptData(std::string_view encryptedData, std::string& outData) const;
  [[nodiscard]] static bool Validate(uint32_t hash, std::string_view data) noexcept;

  std::filesystem::path path_;
  std::string id_;
};

}  // namespace TW::RH::ScenicLogic::Loader
