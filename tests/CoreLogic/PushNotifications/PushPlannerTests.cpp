// The local notifications' plan on an injected local clock (UTC+3): the night hours, the 2-minute lead, the
// cool-down, the 10-hour clash, the return reminders, the fired record and the stored texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/IPreferences.h"
#include "CoreLogic/PushNotifications/PushPlanner.h"
#include "CoreLogic/TimeManagement/DateTimeText.h"
#include "TestPaths.h"

namespace PushPlannerTests {

using namespace TW::RH::CoreLogic;
using namespace TW::RH::CoreLogic::PushNotifications;
using TW::RH::CoreLogic::TimeManagement::DateTimeText;
using TW::RH::CoreLogic::TimeManagement::LocalClock;
using TW::RH::CoreLogic::TimeManagement::SharedLogicTime;
using namespace std::chrono;

constexpr int kOffsetMinutes = 180;

// Keeps numbers and texts in two separate maps, so a test can plant or damage a stored text
// directly. Handing the same object to a second planner plays the next launch of the game.
class MemoryPreferences final : public IPreferences {
 public:
  int32_t GetInt(std::string_view key, int32_t fallback) const override {
    const auto it = ints.find(std::string(key));
    return it == ints.end() ? fallback : it->second;
  }
  void SetInt(std::string_view key, int32_t value) override { ints[std::string(key)] = value; }
  bool HasKey(std::string_view key) const override {
    // A key counts as present in either map, whichever type it was stored with.
    return ints.contains(std::string(key)) || texts.contains(std::string(key));
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    const auto it = texts.find(std::string(key));
    return it == texts.end() ? std::string(fallback) : it->second;
  }
  void SetString(std::string_view key, std::string value) override {
    texts[std::string(key)] = std::move(value);
  }
  void Save() override { ++saves; }

  std::map<std::string, int32_t> ints;
  std::map<std::string, std::string> texts;
  int saves = 0;
};

// Gathers messages of every level in one list, and counts errors separately so that a test can
// tell an error from an ordinary line.
struct Lines final : ILog {
  void ActivateLogMode() override {}
  void Log(std::string_view m) override { lines.emplace_back(m); }
  void LogWarning(std::string_view m) override { lines.emplace_back(m); }
  void LogError(std::string_view m) override {
    lines.emplace_back(m);
    ++errors;
  }
  [[nodiscard]] bool Has(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != l.npos; });
  }
  std::vector<std::string> lines;
  int errors = 0;
};

// A local date-time in the test's zone.
LocalDateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s = 0) {
  // The parts are added up as plain durations from midnight, with no zone applied. The result is
  // the time on the wall clock, and turning it into UTC is left to the clock in World.
  return LocalDateTime(sys_days(year(y) / month(mo) / day(d)).time_since_epoch() + hours(h) + minutes(mi) +
                       seconds(s));
}

std::vector<PushPriority> DefaultPriorities() {
  // Each row is an id, a priority where the lower number wins, and a cool-down in seconds; 86400
  // is 24 hours. Reminders share priority 5, so any other kind here beats them.
  std::vector<PushPriority> rows = {
      {"push_enemy_respawn", 1, 0}, {"push_daily_reward", 2, 0}, {"push_mercenary", 3, 86400}};
  for (int d : PushPlanner::_days) rows.push_back({"push_reminder_d" + std::to_string(d), 5, 0});
  return rows;
}

// Everything a planner needs, with values a test may change at any time. The sources given to the
// planner capture this object, so it must outlive the planner and stay where it is; tests declare
// it first for that reason.
struct World {
  World() {
    time->LockTime(0);
    clock = std::make_shared<LocalClock>(time, minutes(kOffsetMinutes));
  }
  // The shared time runs in UTC, so the wall time is converted first: 12:00 here is stored as
  // 09:00 UTC. Planners already made see the change, because they read the same clock.
  void SetNow(LocalDateTime local) { time->LockTime(clock->ToUtc(local).value); }
  std::unique_ptr<PushPlanner> Make(std::vector<PushPriority> rows = DefaultPriorities()) {
    PushPlanSources s;
    s.leftTimeToNextReward = [this] { return leftToReward; };
    s.hasAnyMercenary = [this] { return hasMercenary; };
    // The rows are copied into the function, while the counter is reached through the world, so a
    // test can check how often the planner asked.
    s.priorities = [this, rows] {
      ++prioritiesAsked;
      return rows;
    };
    return std::make_unique<PushPlanner>(preferences, clock, log, s);
  }
  [[nodiscard]] std::vector<std::string> Kinds(const PushPlanner& p) const {
    std::vector<std::string> kinds;
    for (const auto& push : p.PushList()) kinds.push_back(push.Id);
    return kinds;
  }

  std::shared_ptr<SharedLogicTime> time = std::make_shared<SharedLogicTime>();
  std::shared_ptr<LocalClock> clock;
  std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
  std::shared_ptr<Lines> log = std::make_shared<Lines>();
  int64_t leftToReward = 0;
  bool hasMercenary = false;
  int prioritiesAsked = 0;
};

TEST(PushPlan, QuietHoursMoveATimeOutOfTheNight) {
  struct Case {
    LocalDateTime in;
    LocalDateTime out;
  };
  // Hours from 23 to 8 become 9, and the minutes and seconds are kept, so 08:59:30 turns into
  // 09:59:30 and not 09:00. Only times before midnight move to the next day, which may also be the
  // next month or year.
  const std::vector<Case> cases = {{At(2026, 3, 1, 23, 30), At(2026, 3, 2, 9, 30)},
                                   {At(2026, 3, 1, 5, 0), At(2026, 3, 1, 9, 0)},
                                   {At(2026, 3, 1, 22, 59), At(2026, 3, 1, 22, 59)},
                                   {At(2026, 3, 1, 2, 15), At(2026, 3, 1, 9, 15)},
                                   {At(2026, 3, 1, 0, 0), At(2026, 3, 1, 9, 0)},
                                   {At(2026, 3, 1, 8, 59, 30), At(2026, 3, 1, 9, 59, 30)},
                                   {At(2026, 3, 1, 9, 0), At(2026, 3, 1, 9, 0)},
                                   {At(2026, 12, 31, 23, 40), At(2027, 1, 1, 9, 40)}};
  for (const auto& c : cases)
    EXPECT_EQ(PushPlanner::GetFixedPushTime(c.in), c.out)
        << DateTimeText::FormatGeneral(c.in.time_since_epoch().count());
}

TEST(PushPlan, TheLoginRewardIsAnnouncedOutsideTheNight) {
  struct Case {
    int leftMinutes;
    LocalDateTime expected;
  };
  // Now is 20:00; the reward comes at 23:30, 05:00 (next day) and 22:59.
  const std::vector<Case> cases = {
      {210, At(2026, 3, 2, 9, 30)}, {540, At(2026, 3, 2, 9, 0)}, {179, At(2026, 3, 1, 22, 59)}};
  for (const auto& c : cases) {
    World w;
    w.SetNow(At(2026, 3, 1, 20, 0));
    w.leftToReward = int64_t{c.leftMinutes} * 60000;
    // With a single priority row, the planner drops every other kind it tries to plan, the
    // reminders included, so the list holds the login reward alone.
    auto plan = w.Make({{"push_daily_reward", 2, 0}});
    plan->DefinePushes();
    ASSERT_EQ(plan->PushList().size(), 1u) << c.leftMinutes;
    EXPECT_EQ(plan->PushList()[0].Date, c.expected) << c.leftMinutes;
  }
}

TEST(PushPlan, TooEarlyOrUnknownKindsAreDroppedAndACoolDownIsKept) {
  World w;
  const LocalDateTime now = At(2026, 3, 1, 12, 0);
  w.SetNow(now);
  auto plan = w.Make({{"push_mercenary", 3, 86400}, {"push_daily_reward", 2, 0}});
  // At 12:00 the earliest time accepted is 12:02:00. One second less is refused with a log line,
  // and exactly two minutes passes.
  plan->AddPushToList("push_daily_reward", now + minutes(2) - seconds(1));
  EXPECT_TRUE(plan->PushList().empty());
  EXPECT_TRUE(w.log->Has("Push with id: push_daily_reward can't show so early"));
  plan->AddPushToList("push_daily_reward", now + minutes(2));
  EXPECT_EQ(w.Kinds(*plan), std::vector<std::string>{"push_daily_reward"});
  // The time is fine, but this planner was given no row for the id. Without a priority the
  // notification cannot be weighed against others, so it is dropped.
  plan->AddPushToList("push_reminder_d1", now + hours(30));
  EXPECT_EQ(plan->PushList().size(), 1u);
  EXPECT_TRUE(w.log->Has("Can't find id: push_reminder_d1 in list of _priorities"));
  EXPECT_EQ(w.prioritiesAsked, 1) << "fetched once";

  // A mercenary notification fired at 12:30; the next may come 24 hours after it, not before.
  World later;
  // The preferences must be shared before Make is called, because the planner takes the pointer it
  // is given at that moment.
  later.preferences = w.preferences;
  later.SetNow(At(2026, 3, 1, 12, 40));
  auto next = later.Make({{"push_mercenary", 3, 86400}});
  // A planned notification whose time has passed is taken as fired. The stored plan says 12:30 and
  // the clock says 12:40, so CacheSentPushes records it.
  later.preferences->SetString(PushPlanner::PushListKey,
                               next->WritePushList({{"push_mercenary", At(2026, 3, 1, 12, 30), 3}}));
  next->CacheSentPushes();
  ASSERT_EQ(next->SentPushes().count("push_mercenary"), 1u);
  // 86400 seconds after 12:30 on 1 March is 12:30 on 2 March. One second earlier is refused, and
  // the exact moment is allowed.
  next->AddPushToList("push_mercenary", At(2026, 3, 2, 12, 29, 59));
  EXPECT_TRUE(next->PushList().empty());
  EXPECT_TRUE(later.log->Has("can not add push cause push cd will complete at 03/02/2026 12:30:00"));
  next->AddPushToList("push_mercenary", At(2026, 3, 2, 12, 30));
  EXPECT_EQ(next->PushList().size(), 1u);
}

TEST(PushPlan, AClashUnderTenHoursKeepsTheLowerNumber) {
  struct Case {
    const char* name;
    std::string first;
    std::string second;
    duration<int64_t, std::milli> apart;
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {"lower number first", "push_enemy_respawn", "push_mercenary", hours(3), {"push_enemy_respawn"}},
      {"lower number second", "push_mercenary", "push_enemy_respawn", hours(3), {"push_enemy_respawn"}},
      {"equal: the later-planned replaces",
       "push_reminder_d1",
       "push_reminder_d2",
       hours(9),
       {"push_reminder_d2"}},
      {"exactly 10 hours keeps both",
       "push_mercenary",
       "push_enemy_respawn",
       hours(10),
       {"push_mercenary", "push_enemy_respawn"}},
      {"just under 10 hours",
       "push_mercenary",
       "push_enemy_respawn",
       hours(10) - milliseconds(1),
       {"push_enemy_respawn"}},
      {"earlier clash", "push_mercenary", "push_enemy_respawn", -hours(4), {"push_enemy_respawn"}},
  };
  for (const auto& c : cases) {
    World w;
    const LocalDateTime now = At(2026, 3, 1, 10, 0);
    w.SetNow(now);
    auto plan = w.Make();
    // This falls at 06:00, and AddPushToList leaves it there; moving times out of the night is
    // done elsewhere. Otherwise the pair set exactly 10 hours apart would stand at 09:00 and 16:00
    // and clash.
    plan->AddPushToList(c.first, now + hours(20));
    // The distance counts in both directions, so a second notification four hours before the first
    // clashes just as one after it does.
    plan->AddPushToList(c.second, now + hours(20) + c.apart);
    EXPECT_EQ(w.Kinds(*plan), c.kept) << c.name;
  }
  // Only the first clashing entry is looked at: a later one within 10 hours stays.
  World w;
  const LocalDateTime now = At(2026, 3, 1, 10, 0);
  w.SetNow(now);
  auto plan = w.Make();
  plan->AddPushToList("push_reminder_d1", now + hours(20));
  plan->AddPushToList("push_reminder_d2", now + hours(32));
  // Six hours from both reminders, which are 12 hours apart. It meets day 1 first, wins with 3
  // against 5 and takes it out, and is then added at the end without a check against day 2.
  plan->AddPushToList("push_mercenary", now + hours(26));
  EXPECT_EQ(w.Kinds(*plan), (std::vector<std::string>{"push_reminder_d2", "push_mercenary"}));
}

TEST(PushPlan, ReturnRemindersCountFromTheCorrectedFirstStart) {
  struct Case {
    const char* name;
    LocalDateTime firstStart;
    duration<int64_t, std::milli> elapsed;
    std::vector<int> days;
    LocalDateTime base;
  };
  const std::vector<Case> cases = {
      {"start at 21:00",
       At(2026, 3, 1, 21, 0),
       minutes(1),
       {1, 2, 3, 4, 5, 7, 10, 14, 28},
       At(2026, 3, 1, 21, 0)},
      {"start at 23:10",
       At(2026, 3, 1, 23, 10),
       minutes(1),
       {1, 2, 3, 4, 5, 7, 10, 14, 28},
       At(2026, 3, 2, 9, 10)},
      {"after 4.5 days", At(2026, 3, 1, 21, 0), hours(108), {5, 7, 10, 14, 28}, At(2026, 3, 1, 21, 0)},
      {"after 28 days", At(2026, 3, 1, 21, 0), hours(24 * 28), {}, At(2026, 3, 1, 21, 0)},
  };
  for (const auto& c : cases) {
    World w;
    w.SetNow(c.firstStart);
    // Making the first planner stores the moment of the first start. The second planner, made
    // later over the same preferences, finds it and counts from there instead of from its own
    // time.
    auto first = w.Make();
    EXPECT_TRUE(w.preferences->HasKey(PushPlanner::GameStartKey)) << c.name;
    w.SetNow(c.firstStart + c.elapsed);
    auto plan = w.Make();
    // The reward time is zero and there is no mercenary, so the plan should hold reminders only.
    // The loop relies on that when it cuts the prefix off each id and reads the rest as a day
    // number.
    plan->DefinePushes();
    std::vector<int> days;
    for (const auto& push : plan->PushList()) {
      const int d = std::stoi(push.Id.substr(PushPlanner::ReminderPrefix.size()));
      days.push_back(d);
      // A start at 23:10 is first moved to 09:10 the next day, and the days are counted from
      // there, so day 1 falls on 3 March at 09:10.
      EXPECT_EQ(push.Date, c.base + hours(24 * d)) << c.name << " day " << d;
      EXPECT_EQ(push.Priority, 5);
    }
    // After 108 hours, days 1 to 4 have passed and day 5 is 12 hours ahead. After exactly 28 days
    // the last reminder is due at this very moment, which misses the two-minute lead, so nothing
    // is left.
    EXPECT_EQ(days, c.days) << c.name;
  }
}

TEST(PushPlan, KindsArePlannedInOrderFromTheirSources) {
  World w;
  const LocalDateTime now = At(2026, 3, 1, 12, 0);
  w.SetNow(now);
  auto plan = w.Make();
  plan->OnEnemyRespawn(now + minutes(30));
  plan->OnEnemyRespawn(now + minutes(20));  // the latest of the run counts
  // Set after the planner was made, which works because the sources are asked only when the pushes
  // are defined.
  w.leftToReward = int64_t{11} * 3600000;
  w.hasMercenary = true;
  plan->DefinePushes();
  // The mercenary (13:00, 3) loses to the respawn (12:30, 1); the first reminder (day 1, 12:00, 5) to the
  // login reward (23:00 moved to 09:00, 2).
  const std::vector<std::string> expected = {"push_enemy_respawn", "push_daily_reward", "push_reminder_d2",
                                             "push_reminder_d3",   "push_reminder_d4",  "push_reminder_d5",
                                             "push_reminder_d7",   "push_reminder_d10", "push_reminder_d14",
                                             "push_reminder_d28"};
  EXPECT_EQ(w.Kinds(*plan), expected);
  EXPECT_EQ(plan->PushList()[0].Date, now + minutes(30));
  EXPECT_EQ(plan->PushList()[1].Date, At(2026, 3, 2, 9, 0));
}

TEST(PushPlan, TheFiredRecordFollowsTheStoredPlanAndForgetsTheFuture) {
  World w;
  w.SetNow(At(2026, 3, 5, 12, 0));
  auto plan = w.Make();
  const std::vector<PushData> stored = {{"push_reminder_d1", At(2026, 3, 2, 21, 0), 5},
                                        {"push_mercenary", At(2026, 3, 5, 11, 0), 3},
                                        {"push_reminder_d7", At(2026, 3, 8, 21, 0), 5}};
  w.preferences->SetString(PushPlanner::PushListKey, plan->WritePushList(stored));
  plan->CacheSentPushes();
  // The two entries dated before 5 March 12:00 count as fired. The one for 8 March is still to
  // come and is not recorded.
  EXPECT_EQ(plan->SentPushes().size(), 2u);
  EXPECT_TRUE(w.log->Has("process push push_mercenary sent at 03/05/2026 11:00:00"));

  const auto report = plan->ReadStartupReport();
  ASSERT_EQ(report.shown.size(), 2u);
  // Of the two shown, this is the more recent. The latest entry below is taken from the whole
  // stored plan, so it may name a notification that has not fired yet.
  EXPECT_EQ(report.works->Id, "push_mercenary");
  EXPECT_EQ(report.latest->Id, "push_reminder_d7");

  // The clock set back two days: the mercenary record now lies ahead and is forgotten, with its cool-down.
  w.preferences->SetString(PushPlanner::PushListKey, "[]");
  w.SetNow(At(2026, 3, 3, 12, 0));
  auto back = w.Make();
  back->CacheSentPushes();
  EXPECT_EQ(back->SentPushes().count("push_mercenary"), 0u);
  EXPECT_EQ(back->SentPushes().count("push_reminder_d1"), 1u);
  EXPECT_TRUE(w.log->Has("remove push push_mercenary sent data cause clock shift"));
  back->AddPushToList("push_mercenary", At(2026, 3, 3, 13, 0));
  // With the record kept, the 24 hours from 5 March 11:00 would have blocked this time. Forgetting
  // it along with the false date lets the kind be planned again.
  EXPECT_EQ(back->PushList().size(), 1u);
}

TEST(PushPlan, StoredTextsKeepTheirFormsAndBadOnesReadAsEmpty) {
  World w;
  w.SetNow(At(2026, 3, 1, 12, 0, 0) + milliseconds(250));
  auto plan = w.Make();
  // The first start is written with seven fraction digits and the offset. The plan below uses a
  // shorter form, where a whole second has no fraction at all.
  EXPECT_EQ(w.preferences->texts.at(std::string(PushPlanner::GameStartKey)),
            "2026-03-01T12:00:00.2500000+03:00");
  EXPECT_EQ(plan->WritePushList({{"push_mercenary", At(2026, 3, 1, 13, 0), 3}}),
            R"([{"Id":"push_mercenary","Date":"2026-03-01T13:00:00+03:00","Priority":3}])");
  // Another offset names the same instant, seen on this clock.
  const auto read = plan->ReadPushList(R"([{"Id":"a","Date":"2026-03-01T10:00:00Z","Priority":1}])");
  ASSERT_EQ(read.size(), 1u);
  // 10:00 UTC is 13:00 at UTC+3. The planner compares and shows times on its own clock, whatever
  // offset the text used.
  EXPECT_EQ(read[0].Date, At(2026, 3, 1, 13, 0));
  const std::map<std::string, PushState> sent = {
      {"push_mercenary", {"push_mercenary", At(2026, 3, 1, 11, 0)}}};
  EXPECT_EQ(plan->ReadSentPushes(plan->WriteSentPushes(sent)), sent);

  // The third text is a valid empty array padded with spaces to two bytes over the limit. It would
  // read without trouble if parsed, so the error counted below proves that it was refused for its
  // length.
  for (const std::string& bad : {std::string("{"), std::string(R"([{"Id":"a","Date":"yesterday"}])"),
                                 "[" + std::string(PushPlanner::kMaxStoredTextBytes, ' ') + "]"}) {
    w.preferences->SetString(PushPlanner::PushListKey, bad);
    const int errors = w.log->errors;
    EXPECT_TRUE(plan->GetPushData().empty());
    // One error for each bad text; an empty list by itself would not show that the problem was
    // noticed.
    EXPECT_EQ(w.log->errors, errors + 1);
  }
  EXPECT_TRUE(w.log->Has("Failed to get push list from prefs"));

  // An unreadable fired record keeps the one in memory.
  w.preferences->SetString(PushPlanner::PushListKey,
                           plan->WritePushList({{"push_mercenary", At(2026, 3, 1, 11, 0), 3}}));
  // The stored time of 11:00 has passed, so this call puts the mercenary into the record in
  // memory. Only then is the stored copy spoiled and the plan emptied, which leaves memory as the
  // one place the entry can survive.
  plan->CacheSentPushes();
  w.preferences->SetString(PushPlanner::SentPushesKey, "not json");
  w.preferences->SetString(PushPlanner::PushListKey, "[]");
  plan->CacheSentPushes();
  EXPECT_EQ(plan->SentPushes().count("push_mercenary"), 1u);

  // An unreadable first start plans every reminder from now on.
  w.preferences->SetString(PushPlanner::GameStartKey, "03/01/2026 12:00:00");
  // The text is a real date, but in the general form and without an offset. Only the form this key
  // is written in is accepted.
  EXPECT_EQ(plan->GetGameStarted(), plan->Now());
}

TEST(PushPlan, ThePackedDefinitionsHoldEveryKind) {
  const auto definitions = Common::Definitions::FromJson(
      TW::RH::Tests::ReadFile(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json"));
  // Reads the definitions file from the content folder rather than a text built for the test, so a
  // kind missing from the game's own data is caught here.
  const auto common = definitions.Find<Defaults::Data::CommonData>();
  ASSERT_NE(common, nullptr);
  ASSERT_TRUE(common->PushPriorities());
  std::map<std::string, std::pair<int32_t, int64_t>> rows;
  for (const auto& row : *common->PushPriorities()) rows[row.Id] = {row.Priority, row.CoolDown};
  EXPECT_EQ(rows.at("push_enemy_respawn"), std::make_pair(1, int64_t{0}));
  EXPECT_EQ(rows.at("push_daily_reward"), std::make_pair(2, int64_t{0}));
  EXPECT_EQ(rows.at("push_mercenary"), std::make_pair(3, int64_t{86400}));
  for (int d : PushPlanner::_days) EXPECT_EQ(rows.at("push_reminder_d" + std::to_string(d)).first, 5) << d;
  // Three kinds and nine reminder days. A kind added to the file or removed from it must be
  // matched here, and by a row in DefaultPriorities if the tests are to plan with it.
  EXPECT_EQ(rows.size(), 12u);
}

TEST(DateTimeText, FormsAndStrictReadings) {
  // A wall time in milliseconds, 2 January 2026 at 03:04:05.060. Day and month differ and the
  // fraction is not zero, so swapped or lost parts show in the results.
  const int64_t t = (sys_days(year(2026) / 1 / 2).time_since_epoch() + hours(3) + minutes(4) + seconds(5) +
                     milliseconds(60))
                        .count();
  EXPECT_EQ(DateTimeText::FormatGeneral(t), "01/02/2026 03:04:05");
  // The offset is only written behind the time; the wall time itself is not shifted by it.
  EXPECT_EQ(DateTimeText::FormatRoundTrip(t, -90 * 60000), "2026-01-02T03:04:05.0600000-01:30");
  // The fraction is cut to the digits it needs, .06, where the round-trip form pads it to seven.
  EXPECT_EQ(DateTimeText::FormatIso(t, 0), "2026-01-02T03:04:05.06+00:00");
  // The general form has no milliseconds, so reading it back loses the 60.
  EXPECT_EQ(DateTimeText::ParseGeneral("01/02/2026 03:04:05"), t - 60);
  // Matches the pattern but names a day that February does not have. The next text is refused for
  // its one-digit day and month.
  EXPECT_EQ(DateTimeText::ParseGeneral("02/30/2026 03:04:05"), std::nullopt);
  EXPECT_EQ(DateTimeText::ParseGeneral("1/2/2026 03:04:05"), std::nullopt);
  const auto roundTrip = DateTimeText::ParseRoundTrip("2026-01-02T03:04:05.0600000-01:30");
  ASSERT_TRUE(roundTrip);
  EXPECT_EQ(roundTrip->wallMilliseconds, t);
  // UTC is the wall time minus the offset, so an offset of minus 90 minutes adds 90 minutes.
  EXPECT_EQ(roundTrip->UtcMilliseconds(), t + 90 * 60000);
  EXPECT_EQ(DateTimeText::ParseRoundTrip("2026-01-02T03:04:05.06-01:30"), std::nullopt) << "seven digits";
  // The text itself is accepted; a missing offset is reported as missing rather than taken as
  // zero, so the caller can decide what it means.
  EXPECT_EQ(DateTimeText::ParseIso("2026-01-02T03:04:05")->offsetMilliseconds, std::nullopt);
  // The whole text has to be used up, so a single character after a valid offset makes it
  // unreadable.
  EXPECT_EQ(DateTimeText::ParseIso("2026-01-02T03:04:05+01:00x"), std::nullopt);
}

}  // namespace PushPlannerTests
