// One-off device measurements, announced on the bus: the free and total storage of the data folder
// (FreeDiskSpaceEvent, in MB) and the time a test file takes to download (DownloadSpeedEvent, also
// when the download fails). The game runs them once per start, after the analytics have started; the
// download is measured only when the settings name a file server.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::Engine {
class Log;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Analytics::Other {

// The measurements' settings, read from "Settings/Measurements" (or "Measurements.json" in the data
// folder, which replaces it).
struct MeasurementSettings {
  static constexpr const char* kPackedPath = "Settings/Measurements";
  static constexpr const char* kFileName = "Measurements.json";

  // The file server's base address; none measures no download.
  std::string fileServer;

  // Keys: ScenicLogic/Analytics/AnalyticsFields.cpp
  static const Json::Fields<MeasurementSettings>& JsonFields();
  [[nodiscard]] static MeasurementSettings Load(const Engine::Resources& resources,
                                                const std::filesystem::path& dataFolder, Engine::Log& log);
};

struct MeasurementServices {
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
  // Whose file system is measured.
  std::filesystem::path dataFolder;
  // The file server's base address; the test file lies at "/RuneholtCDN/Analytics/10mb" under it. None
  // measures no download.
  std::string fileServer;
  // A plain download of a text with a time-out in seconds; none when it failed.
  std::function<Engine::Tasks::Task<std::optional<std::string>>(const std::string& url,
                                                                double timeoutSeconds)>
      download;
  // The local clock.
  std::function<std::chrono::steady_clock::time_point()> now = [] {
    return std::chrono::steady_clock::now();
  };
  // Free and total MB of the storage holding `dataFolder` (statvfs); none when it cannot be read.
  std::function<std::optional<std::pair<int64_t, int64_t>>(const std::filesystem::path&)> storage;
};

// statvfs of the folder: available and total space in whole MB.
[[nodiscard]] std::optional<std::pair<int64_t, int64_t>> StorageMegabytes(
    const std::filesystem::path& folder);

class FreeDiskSpaceAnalytics {
 public:
  Engine::Tasks::Task<> ExecuteAsync(const MeasurementServices& services,
                                     std::shared_ptr<CoreLogic::Events::EventManager> bus);
};

class DownloadSpeedAnalytics {
 public:
  static constexpr double kTimeoutSeconds = 600.0;
  DownloadSpeedAnalytics(std::string filename, std::string downloadUrl)
      : filename_(std::move(filename)), downloadUrl_(std::move(downloadUrl)) {}
  Engine::Tasks::Task<> ExecuteAsync(const MeasurementServices& services,
                                     std::shared_ptr<CoreLogic::Events::EventManager> bus);

 private:
  std::string filename_;
  std::string downloadUrl_;
};

class OtherAnalyticsFacade {
 public:
  static constexpr const char* Filename = "10mb";
  static constexpr const char* kTestFilePath = "/RuneholtCDN/Analytics/10mb";

  explicit OtherAnalyticsFacade(MeasurementServices services);

  // Both measurements in turn (the download's only with a file server); a failure of either is logged,
  // never thrown.
  Engine::Tasks::Task<> ExecuteAsync(std::shared_ptr<CoreLogic::Events::EventManager> bus);
  // Starts a run on its own; the facade lives until the run ends.
  static void CreateAndExecute(MeasurementServices services,
                               std::shared_ptr<CoreLogic::Events::EventManager> bus);

 private:
  MeasurementServices services_;
  FreeDiskSpaceAnalytics freeDiskSpaceAnalytics_;
  DownloadSpeedAnalytics downloadSpeedAnalytics_;
};

}  // namespace TW::RH::ScenicLogic::Analytics::Other
