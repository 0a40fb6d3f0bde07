/*
 * Turns the device's byte figures into megabytes and holds them against the thresholds. Each
 * question passes through Device(), which on first use settles the source of the figures and the
 * threshold switch together. Awake ties the engine's low-memory notice to a clean-up that ends in
 * MemoryCleaned. Start begins the sampling loop, which fills the cached figure and reports low
 * memory when a sample falls.
 */
#include "ScenicLogic/MemoryManagement/MemoryManagementController.h"

#include <fmt/format.h>

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Injection/SingletonHost.h"

namespace TW::RH::ScenicLogic::MemoryManagement {

using Injection::SingletonHost;

namespace {
// More than `threshold` MB passes; otherwise the caller hears what was measured.
template <class Shortage>
bool Passes(float measured, float threshold, const std::function<void(const Shortage&)>& onNotEnough) {
  // Reaching the threshold is not enough: against 300, a measured 300 fails and is reported, 301
  // passes.
  if (measured > threshold) return true;
  if (onNotEnough) onNotEnough(Shortage{measured});
  return false;
}
}  // namespace

// Device() leaves both values alone once a device is set. With a null device the next call to it
// picks the defaults again and overwrites `thresholdsApply` too.
void MemoryManagementController::SetDevice(std::shared_ptr<MemoryDevice> device, bool thresholdsApply) {
  device_ = std::move(device);
  thresholdsApply_ = thresholdsApply;
}

MemoryDevice& MemoryManagementController::Device() {
  if (!device_) {
    Engine::Application* application = SingletonHost::Current().application;
    device_ = std::make_shared<OsMemoryDevice>(application != nullptr ? application->DataFolder()
                                                                      : std::filesystem::current_path());
    // Without an application the platform is unknown, and the thresholds stay off.
    thresholdsApply_ = application != nullptr && application->Platform() == Engine::RuntimePlatform::Android;
  }
  return *device_;
}

// Device() has to run first, because it may be what sets the flag.
bool MemoryManagementController::ThresholdsApply() {
  (void)Device();
  return thresholdsApply_;
}

void MemoryManagementController::Awake() {
  (void)Device();
  if (Engine::Application* application = SingletonHost::Current().application) {
    lowMemory_ = application->LowMemory.Connect([this] { Application_OnLowMemory(); });
  }
}

void MemoryManagementController::Start() {
  // The flag is read directly here, which relies on Awake having called Device() before.
  if (thresholdsApply_) Engine::Tasks::Forget(SampleAsync());
}

void MemoryManagementController::OnDestroy() {
  lowMemory_ = {};
}

Engine::Tasks::Task<> MemoryManagementController::SampleAsync() {
  Engine::Tasks::TaskScheduler* scheduler = SingletonHost::Current().scheduler;
  Engine::Application* application = SingletonHost::Current().application;
  const auto token = DestroyCancellationToken();
  while (true) {
    cachedMemory_ = ToMegabytes(Device().AvailableRamBytes());
    // The engine's low-memory notice, once each time the sample falls to the threshold or below.
    const bool low = cachedMemory_ <= RamThresholdMb;
    // Samples of 350, 290, 280, 310 and 295 report twice, at 290 and at 295: the 310 between them
    // clears belowThreshold_. An unreadable figure is 0 and so counts as low.
    if (low && !belowThreshold_ && application != nullptr) application->ReportLowMemory();
    belowThreshold_ = low;
    // With no scheduler there is nothing to wait on, so the loop ends after one sample instead of
    // spinning.
    if (scheduler == nullptr) co_return;
    co_await scheduler->Delay(1.0, Engine::Tasks::TimeKind::Game, token);
  }
}

void MemoryManagementController::Application_OnLowMemory() {
  Engine::Tasks::Forget(CleanMemoryAsync());
}

// Waits for the next frame when there is a scheduler, so the listeners do not run inside the
// notice itself; without one they are called straight away.
Engine::Tasks::Task<> MemoryManagementController::CleanMemoryAsync() {
  if (Engine::Tasks::TaskScheduler* scheduler = SingletonHost::Current().scheduler) {
    co_await scheduler->NextFrame(DestroyCancellationToken());
  }
  // Nothing here caches unreferenced assets or collects garbage: the listeners free what they hold.
  MemoryCleaned.Emit();
}

float MemoryManagementController::GetAvailableRamMemory(bool cached) {
  if (cached) return cachedMemory_;
  return ToMegabytes(Device().AvailableRamBytes());
}

float MemoryManagementController::GetTotalRamMemory() {
  // 0 stands for "not read yet", so after a failed read the next call reads and logs again.
  if (totalRamMemory_ != 0.0f) return totalRamMemory_;
  totalRamMemory_ = ToMegabytes(Device().TotalRamBytes());
  if (Engine::Log* log = SingletonHost::Current().log)
    log->Info(fmt::format("Total RAM: {0}", static_cast<int64_t>(totalRamMemory_)));
  return totalRamMemory_;
}

bool MemoryManagementController::IsEnoughRamMemory(
    const std::function<void(const Events::NotEnoughRamToShowAds&)>& onNotEnough, bool cached) {
  // The order matters: where the thresholds are off, nothing is measured and `onNotEnough` is not
  // called.
  return !ThresholdsApply() || Passes(GetAvailableRamMemory(cached), RamThresholdMb, onNotEnough);
}

bool MemoryManagementController::IsEnoughTotalRamForAdsCaching() {
  if (!ThresholdsApply()) return true;
  return GetTotalRamMemory() > DisableAdsCacheRamThresholdMb;
}

bool MemoryManagementController::IsLowRamDevice() {
  // Here the answer that lets the game go on is false, unlike in the other questions. Where the
  // thresholds hold, a total of 3500 MB is not low, yet still too little for ads caching.
  if (!ThresholdsApply()) return false;
  return GetTotalRamMemory() <= LowRamDeviceThresholdMb;
}

bool MemoryManagementController::HasStorageSpaceForStateSave(
    const std::function<void(const Events::NotEnoughDiskSpaceToSaveState&)>& onNotEnough) {
  return !ThresholdsApply() ||
         Passes(GetAvailableStorageSpace(), StateSaveDisableStorageThresholdMb, onNotEnough);
}

bool MemoryManagementController::HasNormalStorageSpace(
    const std::function<void(const Events::NotEnoughDiskSpaceToLoadAds&)>& onNotEnough) {
  return !ThresholdsApply() ||
         Passes(GetAvailableStorageSpace(), AdsLoadingDisableStorageThresholdMb, onNotEnough);
}

}  // namespace TW::RH::ScenicLogic::MemoryManagement
