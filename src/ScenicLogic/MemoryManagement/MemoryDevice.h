// Where the memory watch reads its figures: the device's available and total working memory and the
// free storage of the game's data folder, in bytes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace TW::RH::ScenicLogic::MemoryManagement {

class MemoryDevice {
 public:
  virtual ~MemoryDevice() = default;
  // 0 when the figure cannot be read.
  [[nodiscard]] virtual int64_t AvailableRamBytes() = 0;
  [[nodiscard]] virtual int64_t TotalRamBytes() = 0;
  [[nodiscard]] virtual int64_t FreeStorageBytes() = 0;
};

// The figures of this machine: "MemAvailable" and "MemTotal" of /proc/meminfo, and statvfs over the
// folder given (the space an unprivileged process may still use).
class OsMemoryDevice final : public MemoryDevice {
 public:
  explicit OsMemoryDevice(std::filesystem::path storageFolder) : storageFolder_(std::move(storageFolder)) {}
  [[nodiscard]] int64_t AvailableRamBytes() override;
  [[nodiscard]] int64_t TotalRamBytes() override;
  [[nodiscard]] int64_t FreeStorageBytes() override;

 private:
  std::filesystem::path storageFolder_;
};

}  // namespace TW::RH::ScenicLogic::MemoryManagement
