/*
 * Checks the notification modules, chiefly the desktop one, which works out due times, keeps them
 * in a file in the folder it is given and hands out those that have come due. Its clock and its
 * offset from UTC are passed in as functions, so a test moves time by assigning a variable.
 * Initialize loads the saved schedule and comes before any other call. UpdateNotifications and
 * CleanNotifications then add and remove entries, and TakeDue empties out the due ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "Engine/Log.h"
#include "ScenicLogic/Notifications/NotificationModule.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::ScenicLogic::Notifications {
namespace {

// Times here are in milliseconds since the Unix epoch, in UTC.
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;
// 2026-12-27 10:00 UTC.
constexpr int64_t kNow = 1'798'365'600'000;

// A data folder of the test's own that the modules must create themselves.
struct Folder {
  // Must stay above path, whose initialiser uses it: members are built in the order they are
  // declared.
  TW::RH::Tests::TempDir dir;
  std::filesystem::path path = dir / "data";
};

TEST(NotificationModules, TheEmptyAndAndroidModulesTouchNothing) {
  Folder folder;
  // An empty list and a filled one. Initialize runs before each, so repeating it on one module is
  // covered too.
  const std::vector<NotificationConfig> lists[] = {{}, {{1, 9, 30, 1, "t", "x"}, {2, 20, 0, 0, "t2", "x2"}}};
  std::unique_ptr<NotificationModule> modules[] = {std::make_unique<EmptyNotificationModule>(),
                                                   std::make_unique<AndroidNotificationModule>()};
  for (auto& module : modules) {
    for (const auto& list : lists) {
      module->Initialize();
      module->UpdateNotifications(list);
      module->CleanNotifications(list);
    }
  }
  EXPECT_EQ(AndroidNotificationModule::ChannelName, "main_channel");
}

TEST(NotificationModules, TheDesktopModulePlansEachConfigAtItsNextTimeOfDay) {
  Folder folder;
  int64_t now = kNow;
  const struct {
    // The numbers are the id, hour, minute and days of cooldown, with the hour and minute in local
    // time.
    NotificationConfig config;
    int offsetMinutes;
    // Now is 10:00 UTC, so 9:00 has passed and is 23 hours away. At an offset of 120 minutes the
    // local time is 12:00, which leaves one hour until 13:00.
    int64_t due;
  } cases[] = {
      {{1, 12, 0, 0, "a", "b"}, 0, kNow + 2 * kHour},             // later today
      {{1, 9, 0, 0, "a", "b"}, 0, kNow + 23 * kHour},             // passed today: tomorrow
      {{1, 10, 0, 0, "a", "b"}, 0, kNow + kDay},                  // exactly now: tomorrow
      {{1, 12, 0, 2, "a", "b"}, 0, kNow + 2 * kHour + 2 * kDay},  // two days of cooldown
      {{1, 12, 0, 0, "a", "b"}, 120, kNow + kDay},                // 12:00 at UTC+2 is now: tomorrow
      {{1, 13, 0, 0, "a", "b"}, 120, kNow + kHour},
      {{1, 40, 99, 0, "a", "b"}, 0, kNow + 13 * kHour + 59 * 60'000},  // clamped to 23:59
  };
  for (const auto& c : cases) {
    // The cases share a folder and the id 1, so each new module finds the previous case's entry on
    // disk. The size check shows that it is replaced, not added to.
    DesktopNotificationModule module(
        folder.path, [&] { return now; }, [&] { return c.offsetMinutes; });
    module.Initialize();
    const NotificationConfig list[] = {c.config};
    module.UpdateNotifications(list);
    ASSERT_EQ(module.Schedule().size(), 1u);
    EXPECT_EQ(module.Schedule()[0].dueAt, c.due) << c.config.hour << ":" << c.config.minute;
  }
}

TEST(NotificationModules, TheDesktopScheduleSurvivesARestartAndGivesOutDueOnesOnce) {
  Folder folder;
  int64_t now = kNow;
  const NotificationConfig configs[] = {{1, 12, 0, 0, "energy_title", "energy_text"},
                                        {2, 11, 0, 0, "chest", "open"},
                                        {3, 18, 0, 0, "gone", "gone"}};
  {
    DesktopNotificationModule module(
        folder.path, [&] { return now; }, [] { return 0; });
    module.Initialize();
    module.UpdateNotifications(configs);
    // subspan(2) leaves just the third config, so ids 1 and 2 stay scheduled.
    module.CleanNotifications(std::span(configs).subspan(2));
    EXPECT_EQ(module.Schedule().size(), 2u);
  }
  // A second object on the same folder; the first is already destroyed, so these entries can only
  // come from the file.
  DesktopNotificationModule restarted(
      folder.path, [&] { return now; }, [] { return 0; });
  restarted.Initialize();
  ASSERT_EQ(restarted.Schedule().size(), 2u);
  EXPECT_TRUE(restarted.TakeDue().empty());

  // 13:00, past both remaining entries at 11:00 and 12:00.
  now = kNow + 3 * kHour;
  const auto due = restarted.TakeDue();
  ASSERT_EQ(due.size(), 2u);
  // Due entries come out by time, not in the order they were configured: the chest at 11:00
  // precedes the energy at 12:00.
  EXPECT_EQ(due[0].titleKey, "chest");
  EXPECT_EQ(due[1].textKey, "energy_text");
  EXPECT_TRUE(restarted.TakeDue().empty());

  // A damaged file reads as an empty schedule.
  std::ofstream(folder.path / DesktopNotificationModule::kFileName) << "{not json";
  restarted.Initialize();
  EXPECT_TRUE(restarted.Schedule().empty());
}

TEST(NotificationModules, BadEntriesOfTheScheduleAreDroppedWithALogAndTheRestKept) {
  Folder folder;
  // Made by hand here, because the file has to be in place before Initialize reads it.
  std::filesystem::create_directories(folder.path);
  std::filesystem::copy_file(TW::RH::Tests::FixturesDir() / "Notifications" / "LocalNotifications.json",
                             folder.path / DesktopNotificationModule::kFileName);
  Engine::Log log;
  std::vector<std::string> warnings;
  // Connected before Initialize, which is when the bad entries are reported.
  auto connection =
      log.MessageLogged.Connect([&](const Engine::LogMessage& m) { warnings.push_back(m.text); });
  DesktopNotificationModule module(
      folder.path, [] { return kNow; }, [] { return 0; }, &log);
  module.Initialize();
  ASSERT_EQ(module.Schedule().size(), 2u);
  EXPECT_EQ(module.Schedule()[0].id, 1);
  EXPECT_EQ(module.Schedule()[1].titleKey, "kept");
  // Four hours after kNow, 14:00 UTC.
  EXPECT_EQ(module.Schedule()[1].dueAt, 1'798'380'000'000);
  ASSERT_EQ(warnings.size(), 5u);
  // Searches for a part of the message, so the text around it may change. The number is the
  // entry's place in the file, since an entry with a bad id has none to show.
  EXPECT_NE(warnings[0].find("dropped entry 1: id: expected an integer"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("dropped entry 2: id"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("dropped entry 4: title"), std::string::npos) << warnings[2];
  EXPECT_NE(warnings[3].find("dropped entry 5: dueAt"), std::string::npos) << warnings[3];
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::Notifications
