/*
 * Runs the storage measurement and then the download measurement, each pushing its result on the
 * same bus. CreateAndExecute starts this as a detached task that owns the facade, and the facade
 * lends its services to both measurements by reference. Because they share one try block, a
 * storage failure also skips the download.
 */
#include "ScenicLogic/Analytics/Other/OtherAnalyticsFacade.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <exception>
#include <limits>

#include "CoreLogic/ApplicationEvents.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Settings/SettingsFile.h"

namespace TW::RH::ScenicLogic::Analytics::Other {

namespace {

// Clamps before narrowing, since a bare cast would not keep a large count: -5 gives 0 and
// 3,000,000,000 gives 2,147,483,647.
int32_t ToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

MeasurementSettings MeasurementSettings::Load(const Engine::Resources& resources,
                                              const std::filesystem::path& dataFolder, Engine::Log& log) {
  return Settings::LoadSettingsFile<MeasurementSettings>(
      resources, dataFolder, kFileName, kPackedPath, log,
      "The measurements' settings do not read ({}); no download is measured");
}

std::optional<std::pair<int64_t, int64_t>> StorageMegabytes(const std::filesystem::path& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  constexpr uint64_t kMb = 1024 * 1024;
  // statvfs counts blocks in units of f_frsize; f_bsize stands in when that is reported as 0.
  const uint64_t block = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
  // Whole megabytes, rounded down: 1,000 available blocks of 4,096 bytes are 4,096,000 bytes,
  // which gives 3. f_bavail leaves out blocks reserved for privileged users.
  return std::pair<int64_t, int64_t>{static_cast<int64_t>(info.f_bavail * block / kMb),
                                     static_cast<int64_t>(info.f_blocks * block / kMb)};
}

Engine::Tasks::Task<> FreeDiskSpaceAnalytics::ExecuteAsync(
    const MeasurementServices& services, std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  co_await services.scheduler->NextFrame();
  if (!bus) {
    if (services.log != nullptr)
      services.log->Warning("Can't execute FreeDiskSpaceAnalytics because EventManager is null");
    co_return;
  }
  const auto space =
      services.storage ? services.storage(services.dataFolder) : StorageMegabytes(services.dataFolder);
  // OtherAnalyticsFacade::ExecuteAsync catches this and logs it; no event is pushed.
  if (!space) throw std::runtime_error("the storage of " + services.dataFolder.string() + " cannot be read");
  bus->PushEvent(CoreLogic::FreeDiskSpaceEvent{ToInt32(space->first), ToInt32(space->second)});
}

Engine::Tasks::Task<> DownloadSpeedAnalytics::ExecuteAsync(
    const MeasurementServices& services, std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  const auto start = services.now();
  // The downloaded text is discarded, because only the time spent waiting matters; a failed
  // download therefore still yields a time.
  if (services.download) (void)co_await services.download(downloadUrl_, kTimeoutSeconds);
  if (!bus) {
    if (services.log != nullptr) services.log->Error("DownloadSpeedAnalytics: eventManager is null");
    co_return;
  }
  // Converts clock ticks to fractional seconds, so 2,500 ms is sent as 2.5.
  const std::chrono::duration<double> elapsed = services.now() - start;
  bus->PushEvent(CoreLogic::DownloadSpeedEvent{filename_, elapsed.count()});
}

// The address is built from services_, not from the parameter, which has been moved from by then.
// This relies on services_ being declared before downloadSpeedAnalytics_.
OtherAnalyticsFacade::OtherAnalyticsFacade(MeasurementServices services)
    : services_(std::move(services)),
      downloadSpeedAnalytics_(Filename, services_.fileServer + kTestFilePath) {}

Engine::Tasks::Task<> OtherAnalyticsFacade::ExecuteAsync(
    std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  std::exception_ptr failure;
  try {
    co_await freeDiskSpaceAnalytics_.ExecuteAsync(services_, bus);
    if (!services_.fileServer.empty()) co_await downloadSpeedAnalytics_.ExecuteAsync(services_, bus);
  } catch (const Engine::Tasks::TaskCanceled&) {
    // Cancellation passes to the caller and is not logged as a failure.
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && services_.log != nullptr)
    services_.log->Error("OtherAnalyticsFacade.ExecuteAsync: " + Engine::Tasks::DescribeFailure(failure));
}

void OtherAnalyticsFacade::CreateAndExecute(MeasurementServices services,
                                            std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  // The lambda takes its data as parameters, which are kept in the coroutine's frame; captures
  // would die with the temporary lambda at the first suspension.
  Engine::Tasks::Forget(
      [](MeasurementServices s, std::shared_ptr<CoreLogic::Events::EventManager> b) -> Engine::Tasks::Task<> {
        OtherAnalyticsFacade facade(std::move(s));
        co_await facade.ExecuteAsync(std::move(b));
      }(std::move(services), std::move(bus)));
}

}  // namespace TW::RH::ScenicLogic::Analytics::Other
