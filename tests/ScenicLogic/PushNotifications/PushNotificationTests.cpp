// The local notifications on this machine: the desktop provider's channel, plan file, opening and 4-hour
// rule, and the manager's start-up report and planning loop, on an injected local clock (UTC+2).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/SpawnSystem/SpawnSystemEvents.h"
#include "Engine/FrameLoop.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"
#include "ScenicLogic/PushNotifications/PushNotificationManager.h"
#include "ScenicLogic/PushNotifications/PushProviderDesktop.h"
#include "ScenicLogic/ScenicPreferences.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace PushNotificationTests {

using namespace TW::RH;
using namespace TW::RH::ScenicLogic::PushNotifications;
using CoreLogic::PushNotifications::PushData;
using CoreLogic::PushNotifications::PushPlanner;
using CoreLogic::PushNotifications::PushPriority;
using CoreLogic::TimeManagement::LocalClock;
using CoreLogic::TimeManagement::LocalDateTime;
using CoreLogic::TimeManagement::SharedLogicTime;
using namespace std::chrono;

// Builds a local wall-clock reading with no zone applied. The conversion is left to LocalClock:
// At(2026, 3, 1, 10, 0) is 08:00 in UTC at the two-hour offset used here.
LocalDateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s = 0) {
  return LocalDateTime(sys_days(year(y) / month(mo) / day(d)).time_since_epoch() + hours(h) + minutes(mi) +
                       seconds(s));
}

// Swallows what the managers write to the core log. Tests that look for errors listen to the
// engine log of the run instead.
struct QuietLog final : CoreLogic::ILog {
  void ActivateLogMode() override {}
  void Log(std::string_view) override {}
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view) override {}
};

// Every notification report, in order, as "key:id@time".
class Reports final : public CoreLogic::Events::Receiver {
 public:
  explicit Reports(CoreLogic::Events::EventManager& bus) {
    bus.SubscribeTo<&Reports::OnOpen>(this);
    bus.SubscribeTo<&Reports::OnShown>(this);
    bus.SubscribeTo<&Reports::OnWorks>(this);
    bus.SubscribeTo<&Reports::OnDisable>(this);
  }
  void OnOpen(const PushNotificationOpenEvent& e) { lines.push_back("open:" + e.Id + "@" + e.PushTime); }
  void OnShown(const PushNotificationShownEvent& e) { lines.push_back("shown:" + e.Id + "@" + e.PushTime); }
  void OnWorks(const PushNotificationWorksEvent& e) { lines.push_back("works:" + e.Id + "@" + e.PushTime); }
  void OnDisable(const PushNotificationDisableEvent& e) {
    lines.push_back("disable:" + e.Id + "@" + e.PushTime);
  }
  std::vector<std::string> lines;
};

// One run of the game over a data folder: its preferences, clock, frame time and scheduler.
struct GameRun {
  GameRun(const std::filesystem::path& folder, LocalDateTime start) : folder(folder) {
    time->LockTime(0);
    clock = std::make_shared<LocalClock>(time, minutes(120));
    // Needs the clock made on the line above, since SetNow converts local time through it.
    SetNow(start);
    enginePreferences = std::make_shared<Engine::Preferences>(folder / Engine::Preferences::kFileName);
    preferences = std::make_shared<ScenicLogic::ScenicPreferences>(enginePreferences);
  }
  // Takes local time and locks the shared clock at the matching UTC moment.
  void SetNow(LocalDateTime local) { time->LockTime(clock->ToUtc(local).value); }
  std::shared_ptr<PushProviderDesktop> MakeDesktop() {
    return std::make_shared<PushProviderDesktop>(folder, preferences, clock, &log);
  }
  // With no provider given, the manager sets up its own over the data folder. The services capture
  // this run by pointer.
  std::unique_ptr<PushNotificationManager> Make(std::shared_ptr<IPushProvider> provider = nullptr) {
    PushNotificationServices s;
    s.preferences = preferences;
    s.clock = clock;
    s.log = std::make_shared<QuietLog>();
    s.engineLog = &log;
    s.scheduler = &scheduler;
    // Asked at the time of planning, so a test may change the flag after the manager is made.
    s.sources.hasAnyMercenary = [this] { return hasMercenary; };
    // The lower number wins when two notifications compete, so a respawn at 1 beats a reminder at
    // 5.
    s.sources.priorities = [] {
      std::vector<PushPriority> rows = {{"push_enemy_respawn", 1, 0}, {"push_mercenary", 3, 0}};
      for (int d : PushPlanner::_days) rows.push_back({"push_reminder_d" + std::to_string(d), 5, 0});
      return rows;
    };
    // Marks translated keys with a prefix, so a test can tell a translated title from a raw key
    // without depending on real texts.
    s.translate = [](std::string_view key) { return "T:" + std::string(key); };
    s.provider = std::move(provider);
    s.dataFolder = folder;
    return std::make_unique<PushNotificationManager>(std::move(s));
  }
  // Frames of `seconds` each, the local clock moving with the game time.
  void Advance(double seconds, int frames = 1) {
    // Frame time and the local clock move together before the tasks run, so a task that wakes in
    // this frame reads the new time from both.
    for (int i = 0; i < frames; ++i) {
      frameTime.BeginFrame(seconds);
      time->LockTime(time->GetTimeStamp() + static_cast<int64_t>(seconds * 1000));
      scheduler.RunPhase(Engine::FramePhase::Update, frameTime);
    }
  }
  // One JSON object stands on each line. The ordered type keeps the fields as written, which lets
  // a test compare a whole line as text. A file that cannot be opened gives an empty list.
  [[nodiscard]] std::vector<nlohmann::ordered_json> PlanFile() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(folder / PushProviderDesktop::kFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }

  std::filesystem::path folder;
  std::shared_ptr<SharedLogicTime> time = std::make_shared<SharedLogicTime>();
  std::shared_ptr<LocalClock> clock;
  std::shared_ptr<Engine::Preferences> enginePreferences;
  std::shared_ptr<ScenicLogic::ScenicPreferences> preferences;
  Engine::Log log;
  // Declared before the scheduler, which takes it in its initializer.
  Engine::Time frameTime;
  Engine::Tasks::TaskScheduler scheduler{frameTime};
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
  bool hasMercenary = false;
};

TEST(PushProviderDesktop, AResetCancelsAndTheFileHoldsWhatIsScheduled) {
  const Tests::TempDir temp;
  GameRun run(temp.Path(), At(2026, 3, 1, 10, 0));
  auto provider = run.MakeDesktop();
  // Nothing was opened, so the result is empty, but the call still creates the channel that the
  // next lines read.
  EXPECT_FALSE(provider->Reset("com.test.game"));
  ASSERT_TRUE(provider->Channel());
  EXPECT_EQ(provider->Channel()->id, "com.test.game");
  EXPECT_EQ(provider->Channel()->description, "com.test.game Notifications");
  EXPECT_EQ(provider->Channel()->importance, 4);
  provider->SchedulePush("push_reminder_d1", "Title", "Text", At(2026, 3, 2, 10, 0), "com.test.game");
  provider->SchedulePush("push_reminder_d2", "Other", "Text 2", At(2026, 3, 3, 10, 0), "com.test.game");
  auto lines = run.PlanFile();
  ASSERT_EQ(lines.size(), 2u);
  // The file and the notification's data hold UTC: 10:00 local becomes 08:00.
  EXPECT_EQ(lines[0].dump(), R"({"kind":"push_reminder_d1","title":"Title","text":"Text",)"
                             R"("fireTimeUtc":"2026-03-02T08:00:00+00:00","channel":"com.test.game"})");
  EXPECT_EQ(provider->Scheduled()[0].data, "push_reminder_d1&03/02/2026 08:00:00");
  EXPECT_EQ(provider->Scheduled()[0].largeIcon, "notification_icon_0");
  // The date remembered for a title is local time, unlike the data string above: 10:00 and not
  // 08:00. The four-hour rule reads it back in this form.
  EXPECT_EQ(run.preferences->GetString("pushDate_Title", ""), "03/02/2026 10:00:00");
  (void)provider->Reset("com.test.game");
  EXPECT_TRUE(run.PlanFile().empty());
  EXPECT_TRUE(provider->Scheduled().empty());
}

// The data of an opening is a kind and a time joined by "&". Three parts or no separator give no
// report, and a good opening is handed out by the first Reset after it.
TEST(PushProviderDesktop, AnOpeningIsReportedOnceAndOnlyWithTwoParts) {
  const Tests::TempDir temp;
  GameRun run(temp.Path(), At(2026, 3, 1, 10, 0));
  auto provider = run.MakeDesktop();
  provider->SetOpenedFrom(7, "push_mercenary&03/01/2026 07:00:00");
  const auto opened = provider->Reset("g");
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Id, "push_mercenary");
  EXPECT_EQ(opened->PushTime, "03/01/2026 07:00:00");
  EXPECT_FALSE(provider->Reset("g")) << "once per opening";
  provider->SetOpenedFrom(8, "push_mercenary&a&b");
  EXPECT_FALSE(provider->Reset("g"));
  provider->SetOpenedFrom(9, "no separator");
  EXPECT_FALSE(provider->Reset("g"));
}

// The rule looks at the time an earlier run stored under the same title. The first run stores
// 11:00 and saves it, so the second must refuse 14:59, which is 3 hours 59 minutes later.
TEST(PushProviderDesktop, ATimeWithinFourHoursOfAnEarlierRunsIsLeftOutOnce) {
  const Tests::TempDir temp;
  {
    GameRun first(temp.Path(), At(2026, 3, 1, 10, 0));
    auto provider = first.MakeDesktop();
    EXPECT_TRUE(provider->CanSend("Title", At(2026, 3, 1, 11, 0)));
    // Asking again for the same time is allowed, because the stored time came from this run and
    // the rule does not apply to it.
    EXPECT_TRUE(provider->CanSend("Title", At(2026, 3, 1, 11, 0))) << "this run's own time";
    (void)first.enginePreferences->Save();
  }
  GameRun second(temp.Path(), At(2026, 3, 1, 11, 30));
  auto provider = second.MakeDesktop();
  EXPECT_TRUE(provider->CanSend("Other", At(2026, 3, 1, 12, 0))) << "another title";
  EXPECT_FALSE(provider->CanSend("Title", At(2026, 3, 1, 14, 59)));
  // The refused call has already put its own time in place of the old one, so the title counts as
  // this run's from then on. This is why a title is left out once and not for good.
  EXPECT_TRUE(provider->CanSend("Title", At(2026, 3, 1, 15, 0))) << "the stored time is now this run's";
  // A new run is needed for the exact limit, because the second already owns the title. The date
  // is put in by hand as 11:00, and 15:00 is then allowed: the limit itself is outside the refused
  // span.
  GameRun third(temp.Path(), At(2026, 3, 1, 11, 30));
  third.preferences->SetString("pushDate_Title", "03/01/2026 11:00:00");
  EXPECT_TRUE(third.MakeDesktop()->CanSend("Title", At(2026, 3, 1, 15, 0))) << "exactly 4 hours after";
}

TEST(PushNotificationManager, TheStartupReportWaitsForTheRules) {
  // The stored plan and the opening are what the manager finds at start-up; the reports are what
  // must go out, in that order.
  struct Case {
    const char* name;
    std::vector<PushData> stored;
    bool enabled;
    std::optional<std::string> opening;
    std::vector<std::string> reports;
  };
  // Local times, seen from 12:00 on 3 March. The first two have passed and the last is still to
  // come that evening. The reports give them in UTC, so 21:00 appears as 19:00.
  const std::vector<PushData> plan = {{"push_reminder_d1", At(2026, 3, 2, 21, 0), 5},
                                      {"push_mercenary", At(2026, 3, 3, 11, 0), 3},
                                      {"push_reminder_d2", At(2026, 3, 3, 21, 0), 5}};
  // Both passed notifications are reported as shown, and the later one also as proof that they
  // work. An opening comes before these. With notifications off, the next one still due is
  // reported as disabled; with no plan there is nothing to name.
  const std::vector<Case> cases = {
      {"two fired",
       plan,
       true,
       std::nullopt,
       {"shown:push_reminder_d1@03/02/2026 19:00:00", "shown:push_mercenary@03/03/2026 09:00:00",
        "works:push_mercenary@03/03/2026 09:00:00"}},
      {"opened and switched off",
       plan,
       false,
       "push_mercenary&03/03/2026 09:00:00",
       {"open:push_mercenary@03/03/2026 09:00:00", "shown:push_reminder_d1@03/02/2026 19:00:00",
        "shown:push_mercenary@03/03/2026 09:00:00", "works:push_mercenary@03/03/2026 09:00:00",
        "disable:push_reminder_d2@03/03/2026 19:00:00"}},
      {"switched off without a plan", {}, false, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const Tests::TempDir temp;
    GameRun run(temp.Path(), At(2026, 3, 3, 12, 0));
    auto provider = run.MakeDesktop();
    provider->SetNotificationsEnabled(c.enabled);
    if (c.opening) provider->SetOpenedFrom(1, *c.opening);
    auto manager = run.Make(provider);
    EXPECT_EQ(PushNotificationManager::Instance(), manager.get());
    // The plan is written by the planner itself, so the test does not repeat its format, and
    // before Setup, which reads it.
    run.preferences->SetString(PushPlanner::PushListKey, manager->Planner().WritePushList(c.stored));
    Reports reports(*run.bus);
    // Setup works out the reports but holds them back until ReleaseStartupReport, so the list must
    // still be empty in between.
    manager->Setup(run.bus, "g");
    EXPECT_TRUE(reports.lines.empty()) << c.name << ": held";
    manager->ReleaseStartupReport();
    EXPECT_EQ(reports.lines, c.reports) << c.name;
    EXPECT_EQ(manager->Planner().SentPushes().size(), c.stored.empty() ? 0u : 2u) << c.name;
  }
}

// At level 25 Setup gives up before touching the provider, so it can be called again later. The
// two minutes that follow are long enough for a planning pass, and the missing channel shows that
// none ran.
TEST(PushNotificationManager, NothingHappensBelowApiLevel26OrOnASecondSetup) {
  const Tests::TempDir temp;
  GameRun run(temp.Path(), At(2026, 3, 3, 12, 0));
  auto provider = run.MakeDesktop();
  provider->SetSystemApiLevel(25);
  // The part after "&" is not a date, but it is carried along as plain text, so the opening still
  // counts.
  provider->SetOpenedFrom(1, "push_mercenary&x");
  auto manager = run.Make(provider);
  Reports reports(*run.bus);
  manager->Setup(run.bus, "g");
  manager->ReleaseStartupReport();
  run.Advance(60.0, 2);
  EXPECT_FALSE(manager->SetupComplete());
  EXPECT_TRUE(reports.lines.empty());
  EXPECT_FALSE(provider->Channel()) << "never reset";

  provider->SetSystemApiLevel(26);
  // The earlier release is remembered, so this Setup sends the opening straight away. The next
  // call finds the set-up done and adds nothing.
  manager->Setup(run.bus, "g");
  EXPECT_EQ(reports.lines.size(), 1u) << "the opening, now that reports go out at once";
  manager->Setup(run.bus, "g");
  EXPECT_EQ(reports.lines.size(), 1u);
}

TEST(PushNotificationManager, ThePlanIsRebuiltAfter30SecondsAndEveryNineAndAHalfMinutes) {
  const Tests::TempDir temp;
  const LocalDateTime start = At(2026, 3, 1, 10, 0);
  {
    // An earlier run planned the mercenary income at 10:00 under the same title.
    GameRun earlier(temp.Path(), At(2026, 3, 1, 8, 0));
    // CanSend alone stores the time under the title, so no notification has to be scheduled here.
    // The title is the translated one, with the "T:" prefix, because that is what the manager will
    // ask with.
    earlier.MakeDesktop()->CanSend("T:push_mercenary_title", At(2026, 3, 1, 10, 0));
    (void)earlier.enginePreferences->Save();
  }
  GameRun run(temp.Path(), start + minutes(30));
  run.hasMercenary = true;
  auto manager = run.Make();
  manager->Setup(run.bus, "com.test.game");
  manager->ReleaseStartupReport();
  // Twenty hours after 10:00 is 06:00 the next morning.
  run.bus->PushEvent(CoreLogic::SpawnSystem::EnemyRespawnTimerEvent{start + hours(20)});
  // The cast is unchecked. It holds because Make was given no provider, so the manager made a
  // desktop one.
  auto& provider = static_cast<PushProviderDesktop&>(manager->PlatformPushProvider());

  run.Advance(1.0, 29);
  EXPECT_TRUE(run.PlanFile().empty()) << "nothing before 30 s";
  run.Advance(1.0, 3);
  // The first pass: the respawn (09:00 tomorrow), the reminders but the first (it loses to the respawn), and
  // no mercenary income (within 4 hours of the earlier run's time).
  std::vector<std::string> kinds;
  for (const auto& line : run.PlanFile()) kinds.push_back(line.at("kind"));
  // The respawn and eight of the nine reminders. The plan below counts ten, because it also holds
  // the mercenary.
  ASSERT_EQ(kinds.size(), 9u);
  EXPECT_EQ(kinds[0], "push_enemy_respawn");
  EXPECT_EQ(run.PlanFile()[0].at("title"), "T:push_enemy_respawn_title");
  EXPECT_EQ(run.PlanFile()[0].at("text"), "T:push_enemy_respawn_desc");
  EXPECT_EQ(manager->Planner().PushList().size(), 10u) << "the mercenary is in the plan, not scheduled";
  EXPECT_EQ(run.enginePreferences->GetString(PushPlanner::PushListKey),
            manager->Planner().WritePushList(manager->Planner().PushList()));
  // Opens the file anew, so the key must have been written to disk and not just kept in the run's
  // memory.
  const Engine::Preferences onDisk(temp.Path() / Engine::Preferences::kFileName);
  EXPECT_TRUE(onDisk.HasKey(PushPlanner::PushListKey)) << "saved after the pass";

  // The first pass ran at about 30 seconds and the next is due 570 later, at about 600. The run
  // stands at 32 seconds; 560 more make 592, still too early, and the last 30 make 622.
  run.Advance(10.0, 56);
  EXPECT_EQ(provider.Scheduled().size(), 9u) << "the next pass waits 9 minutes, then 30 seconds";
  run.Advance(10.0, 3);
  // The first pass refused the mercenary but took over its stored time, so now it goes through.
  // Ten and not nineteen, because a pass replaces what was scheduled before.
  EXPECT_EQ(provider.Scheduled().size(), 10u) << "the second pass schedules the mercenary";
  EXPECT_EQ(manager->FailedPasses(), 0);
}

// A provider whose scheduling fails once.
class FailingProvider final : public IPushProvider {
 public:
  std::optional<PushNotificationOpenEvent> Reset(std::string_view) override {
    ++resets;
    return std::nullopt;
  }
  void SchedulePush(std::string_view, std::string_view, std::string_view, LocalDateTime,
                    std::string_view) override {
    // The counter drops on every call: the first throws and leaves 0, and later calls go below
    // zero and succeed.
    if (failures-- > 0) throw std::runtime_error("the system refused");
    ++scheduled;
  }
  [[nodiscard]] std::optional<int32_t> SystemApiLevel() const override { return 30; }
  [[nodiscard]] bool AreNotificationsEnabled() const override { return true; }
  int failures = 1;
  int resets = 0;
  int scheduled = 0;
};

TEST(PushNotificationManager, AFailedPassIsReportedAndTheNextRunsAsUsual) {
  const Tests::TempDir temp;
  GameRun run(temp.Path(), At(2026, 3, 1, 10, 0));
  auto provider = std::make_shared<FailingProvider>();
  auto manager = run.Make(provider);
  std::vector<std::string> exceptions;
  auto connection = run.log.MessageLogged.Connect([&](const Engine::LogMessage& m) {
    if (m.type == Engine::LogType::Exception) exceptions.push_back(m.text);
  });
  manager->Setup(run.bus, "g");
  // The throw on the first notification ends that pass, so nothing is counted as scheduled, but
  // the loop itself must live on.
  run.Advance(1.0, 32);
  EXPECT_EQ(manager->FailedPasses(), 1);
  EXPECT_EQ(exceptions, std::vector<std::string>{"the system refused"});
  run.Advance(10.0, 59);
  EXPECT_EQ(provider->scheduled, 9) << "the second pass plans the nine reminders";
  // Setup resets once and each of the two passes once more, the failed one included.
  EXPECT_EQ(provider->resets, 3);
  // The scheduler belongs to the run and outlives the manager. Twenty more minutes would bring
  // further passes, so a loop that was still alive would work on a destroyed manager.
  manager.reset();
  run.Advance(600.0, 2);  // the loop ended with its manager
}

// Reads the real localization files, which the manager tests above replace with the "T:" prefix. A
// new kind must be added to this list to have its texts checked.
TEST(PushNotificationTexts, EveryKindHasATitleAndATextInBothLanguages) {
  std::vector<std::string> kinds = {"push_enemy_respawn", "push_daily_reward", "push_mercenary"};
  for (int d : PushPlanner::_days) kinds.push_back("push_reminder_d" + std::to_string(d));
  for (const char* language : {"English", "Russian"}) {
    const auto texts = nlohmann::json::parse(
        Tests::ReadFile(Tests::ContentDir() / "Localization" / (std::string(language) + ".json")));
    for (const auto& kind : kinds) {
      for (const char* suffix : {"_title", "_desc"}) {
        const std::string key = kind + suffix;
        // Asserted because at() throws on a key that is not there.
        ASSERT_TRUE(texts.contains(key)) << language << " " << key;
        EXPECT_FALSE(texts.at(key).get<std::string>().empty()) << language << " " << key;
      }
    }
  }
}

}  // namespace PushNotificationTests
