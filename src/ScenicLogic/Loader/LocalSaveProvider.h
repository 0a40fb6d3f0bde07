// The protected file of the older save, "gsf.bin": the document as Base64, then either checksummed and
// scrambled with the device's key, or (protection off) Base64 once more.
#pragma once

#include <filesystem>
#include <string>

#include "ScenicLogic/Loader/SaveProvider.h"
#include "ScenicLogic/Loader/Saves/SaveServices.h"

namespace TW::RH::ScenicLogic::Loader {

class LocalSaveProvider final : public SaveProvider {
 public:
  static constexpr std::string_view kFileName = "gsf.bin";

  // `encryptionDisabled` is the start-up switch that turns the protection off.
  LocalSaveProvider(const std::filesystem::path& dataDir, bool encryptionDisabled, std::string deviceId,
                    Saves::SaveServices services)
      : SaveProvider(dataDir / kFileName, std::move(deviceId)),
        encryptionDisabled_(encryptionDisabled),
        services_(std::move(services)) {}

  // None for a missing or (protected) empty file; a file that fails its check, or is not Base64, gives
  // none with the error "Failed to validate save".
  [[nodiscard]] std::optional<std::string> LoadData() override;
  void SaveData(std::string_view data) override;

 private:
  std::optional<std::string> Invalid() const;

  bool encryptionDisabled_;
  Saves::SaveServices services_;
};

}  // namespace TW::RH::ScenicLogic::Loader
