// The plain file of the older save, "sgsf.bin": the document bytes as they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ScenicLogic/Loader/SaveProvider.h"

namespace TW::RH::ScenicLogic::Loader {

class SimpleLocalSaveProvider final : public SaveProvider {
 public:
  static constexpr std::string_view kFileName = "sgsf.bin";

  // `dataDir` is the app's data folder; `deviceId` the device's unique identifier.
  SimpleLocalSaveProvider(const std::filesystem::path& dataDir, std::string deviceId)
      : SaveProvider(dataDir / kFileName, std::move(deviceId)) {}

  [[nodiscard]] std::optional<std::string> LoadData() override;
  void SaveData(std::string_view data) override;
};

}  // namespace TW::RH::ScenicLogic::Loader
