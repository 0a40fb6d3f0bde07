// The one-off device measurements: free storage from the data folder's file system and the time a
// download took, also a failed one.
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "CoreLogic/ApplicationEvents.h"
#include "ScenicLogic/Analytics/Other/OtherAnalyticsFacade.h"
#include "TempDir.h"

namespace MeasurementsTests {

using namespace TW::RH;
using ScenicLogic::Analytics::Other::MeasurementServices;
using ScenicLogic::Analytics::Other::OtherAnalyticsFacade;

// Keeps every announced event, so a test can check both the values and that an event came exactly
// once or not at all.
struct Seen : CoreLogic::Events::Receiver {
  void OnSpace(const CoreLogic::FreeDiskSpaceEvent& e) { space.push_back(e); }
  void OnSpeed(const CoreLogic::DownloadSpeedEvent& e) { speed.push_back(e); }
  std::vector<CoreLogic::FreeDiskSpaceEvent> space;
  std::vector<CoreLogic::DownloadSpeedEvent> speed;
};

TEST(DeviceMeasurements, ARunAnnouncesTheStorageThenTheDownloadTimeAlsoOfAFailedDownload) {
  Tests::AnalyticsLoop t;
  Seen seen;
  t.bus->SubscribeTo<&Seen::OnSpace>(&seen);
  t.bus->SubscribeTo<&Seen::OnSpeed>(&seen);
  const Tests::TempDir temp;
  // A hand-driven clock shared by the measurement and the fake download. Both callbacks copy the
  // pointer, so they read and move the same time point.
  auto clock = std::make_shared<std::chrono::steady_clock::time_point>();
  std::string asked;
  MeasurementServices services;
  services.scheduler = t.scheduler.get();
  services.log = &t.log;
  services.dataFolder = temp.Path();
  services.fileServer = "https://files.example";
  services.now = [clock] { return *clock; };
  services.download = [&, clock](const std::string& url,
                                 double timeout) -> Engine::Tasks::Task<std::optional<std::string>> {
    asked = url + " " + std::to_string(static_cast<int>(timeout));
    // Gives up one frame so that the download is really pending. The 22.5 s then pass on the fake
    // clock only, and the test does not wait for them.
    co_await t.scheduler->NextFrame();
    *clock += std::chrono::milliseconds(22500);
    co_return std::nullopt;  // stalled and aborted
  };
  OtherAnalyticsFacade::CreateAndExecute(services, t.bus);
  t.loop.Step(5);
  ASSERT_EQ(seen.space.size(), 1u);
  // Shows that this file system can be measured at all. The event is not compared with this
  // reading because free space may change between the two; only its own totals are checked.
  const auto real = ScenicLogic::Analytics::Other::StorageMegabytes(temp.Path());
  ASSERT_TRUE(real.has_value());
  EXPECT_GT(seen.space[0].TotalSpace, 0);
  EXPECT_LE(seen.space[0].AvailableSpace, seen.space[0].TotalSpace);
  // The path is appended to the server address, and the number after the blank is the timeout
  // handed to the download.
  EXPECT_EQ(asked, "https://files.example/RuneholtCDN/Analytics/10mb 600");
  ASSERT_EQ(seen.speed.size(), 1u);
  EXPECT_EQ(seen.speed[0].Filename, "10mb");
  // The download returned nothing, yet its duration is announced like that of a successful one.
  EXPECT_DOUBLE_EQ(seen.speed[0].DownloadingTimeSec, 22.5);
}

TEST(DeviceMeasurements, AFailureIsLoggedByTheFacadeAndAMissingBusByEachMeasurement) {
  Tests::AnalyticsLoop t;
  MeasurementServices services;
  services.scheduler = t.scheduler.get();
  services.log = &t.log;
  // An empty result stands for a storage that can't be read. The measurement fails, and the error
  // is logged under the facade's name.
  services.storage = [](const std::filesystem::path&) -> std::optional<std::pair<int64_t, int64_t>> {
    return std::nullopt;
  };
  OtherAnalyticsFacade::CreateAndExecute(services, t.bus);
  t.loop.Step(3);
  EXPECT_EQ(t.Count("Error: OtherAnalyticsFacade.ExecuteAsync: the storage of"), 1);
  services.storage = {};
  // Without a server no download is measured, as the next test shows, so one is set to let both
  // measurements meet the missing bus. Each logs its own message, and neither stops the other.
  services.fileServer = "https://files.example";
  OtherAnalyticsFacade::CreateAndExecute(services, nullptr);
  t.loop.Step(3);
  EXPECT_EQ(t.Count("Can't execute FreeDiskSpaceAnalytics because EventManager is null"), 1);
  EXPECT_EQ(t.Count("DownloadSpeedAnalytics: eventManager is null"), 1);
}

TEST(DeviceMeasurements, WithoutAFileServerOnlyTheStorageIsMeasured) {
  Tests::AnalyticsLoop t;
  Seen seen;
  t.bus->SubscribeTo<&Seen::OnSpace>(&seen);
  t.bus->SubscribeTo<&Seen::OnSpeed>(&seen);
  const Tests::TempDir temp;
  // Counts the calls, since a missing speed event alone would not prove that no download was
  // tried.
  int downloads = 0;
  MeasurementServices services;
  services.scheduler = t.scheduler.get();
  services.log = &t.log;
  services.dataFolder = temp.Path();
  services.download = [&](const std::string&, double) -> Engine::Tasks::Task<std::optional<std::string>> {
    ++downloads;
    co_return std::nullopt;
  };
  OtherAnalyticsFacade::CreateAndExecute(services, t.bus);
  t.loop.Step(5);
  EXPECT_EQ(seen.space.size(), 1u);
  EXPECT_TRUE(seen.speed.empty());
  EXPECT_EQ(downloads, 0);
}

}  // namespace MeasurementsTests
