// The one place that asks how much memory and storage the game has. It answers yes-or-no questions with
// fixed thresholds in megabytes, reports a failed question with the measured value through the caller's
// callback, keeps a sample of the available memory taken every second of game time, and raises
// MemoryCleaned after the system reports low memory. The thresholds hold on a phone (Android); on every
// other platform each question answers what lets the game go on, without reading the device.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/MemoryManagement/MemoryDevice.h"

namespace TW::RH::ScenicLogic::MemoryManagement {

class MemoryManagementController final
    : public Injection::ImmortalSceneSingleton<MemoryManagementController> {
 public:
  static constexpr std::string_view kFullTypeName = "ScenicLogic.MemoryManagement.MemoryManagementController";

  static constexpr int64_t BytesToMegabytesConversionValue = 1048576;
  static constexpr float RamThresholdMb = 300.0f;
  static constexpr float AdsLoadingDisableStorageThresholdMb = 250.0f;
  static constexpr float StateSaveDisableStorageThresholdMb = 5.0f;
  static constexpr float LowRamDeviceThresholdMb = 3072.0f;
  static constexpr float DisableAdsCacheRamThresholdMb = 4096.0f;

  // Whole megabytes, rounded toward zero.
  [[nodiscard]] static float ToMegabytes(int64_t bytes) {
    return static_cast<float>(bytes / BytesToMegabytesConversionValue);
  }

  // Raised after a low-memory clean-up. On a phone the samples (one a second of game time) report the
  // engine's low-memory notice themselves when they fall to 300 MB or below, once per fall.
  Signal<> MemoryCleaned;

  // More than 300 MB available (the last sample when `cached`); otherwise tells `onNotEnough`, if given.
  [[nodiscard]] bool IsEnoughRamMemory(
      const std::function<void(const Events::NotEnoughRamToShowAds&)>& onNotEnough = {}, bool cached = false);
  // More than 4096 MB in all.
  [[nodiscard]] bool IsEnoughTotalRamForAdsCaching();
  // 3072 MB in all or less.
  [[nodiscard]] bool IsLowRamDevice();
  // More than 5 MB of free storage; otherwise tells `onNotEnough`.
  [[nodiscard]] bool HasStorageSpaceForStateSave(
      const std::function<void(const Events::NotEnoughDiskSpaceToSaveState&)>& onNotEnough);
  // More than 250 MB of free storage; otherwise tells `onNotEnough`.
  [[nodiscard]] bool HasNormalStorageSpace(
      const std::function<void(const Events::NotEnoughDiskSpaceToLoadAds&)>& onNotEnough);

  // MB now, or the last sample when `cached` (the largest float before the first sample).
  [[nodiscard]] float GetAvailableRamMemory(bool cached = false);
  // MB; read once, logged once (to the singleton host's engine log), then kept.
  [[nodiscard]] float GetTotalRamMemory();

  // Replaces where the figures come from and whether the thresholds hold (by default: this machine's
  // figures, thresholds only on Android). Call before the first question.
  void SetDevice(std::shared_ptr<MemoryDevice> device, bool thresholdsApply);

  // Replaces the singleton's creation step: the instance is registered by Instance, not here.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] MemoryDevice& Device();
  // Off the phone every question lets the game go on.
  [[nodiscard]] bool ThresholdsApply();
  [[nodiscard]] float GetAvailableStorageSpace() { return ToMegabytes(Device().FreeStorageBytes()); }
  Engine::Tasks::Task<> SampleAsync();
  Engine::Tasks::Task<> CleanMemoryAsync();
  void Application_OnLowMemory();

  std::shared_ptr<MemoryDevice> device_;
  bool thresholdsApply_ = false;
  float totalRamMemory_ = 0.0f;
  float cachedMemory_ = std::numeric_limits<float>::max();
  bool belowThreshold_ = false;
  Connection lowMemory_;
};

}  // namespace TW::RH::ScenicLogic::MemoryManagement
