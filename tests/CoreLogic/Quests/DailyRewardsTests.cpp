// The two login reward tracks on a locked game clock: the start track's 24-hour spacing, its 14th claim
// opening the regular track, the regular track's UTC day changes, weekly reset and 7-day cycle, the run
// number gate and the checks of the definitions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonIo.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "EventRecorder.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::DailyRewardsTests {
namespace {

namespace CL = TW::RH::CoreLogic;
using CL::DailyRewards::DailyRewardsRegularManager;
using CL::DailyRewards::DailyRewardsStartManager;
using CL::DailyRewards::Data::DailyRewardsDataContainer;
namespace Ev = CL::DailyRewards::Events;

// Game times in these tests are UTC milliseconds since the Unix epoch, kept in 64 bits because a
// 2024 instant does not fit in 32.
constexpr int64_t kHour = 3600000;
constexpr int64_t kDay = 24 * kHour;
// An exact multiple of kDay, so adding whole days gives another UTC midnight, and dividing an
// instant by kDay rounds down to its day.
constexpr int64_t kMay10 = 1715299200000;                       // Friday 2024-05-10 00:00 UTC
constexpr int64_t kMay15At10 = kMay10 + 5 * kDay + 10 * kHour;  // Wednesday
constexpr int64_t kMay20 = kMay10 + 10 * kDay;                  // Monday

// Lets a test choose the run number. The value is read at each call, so a change made after the
// managers are built still takes effect.
class FakeAnalytics final : public CL::Analytics::IAnalyticsManager {
 public:
  [[nodiscard]] int32_t RunNumber() const override { return runNumber; }
  int32_t runNumber = 1;
};

// Builds definitions whose amounts give away track and day: start day 3 pays 300, regular day 3
// pays 30. `extra` is the JSON text of an object whose top-level keys take the place of the
// defaults.
std::shared_ptr<const DailyRewardsDataContainer> Data(int startDays = 14, int regularDays = 7,
                                                      const std::string& extra = "") {
  nlohmann::json start = nlohmann::json::array();
  for (int d = 1; d <= startDays; ++d)
    start.push_back({{"dayNumber", d}, {"rewards", {{"SoftCurrency", 100 * d}}}});
  nlohmann::json regular = nlohmann::json::array();
  for (int d = 1; d <= regularDays; ++d)
    regular.push_back({{"dayNumber", d}, {"rewards", {{"SoftCurrency", 10 * d}}}});
  nlohmann::json document = {{"common", {{"resetDayOfWeek", 1}, {"nextDayTime", "00:00:00"}}},
                             {"startDays", start},
                             {"regularDays", regular}};
  // update swaps whole top-level values and does not merge inside them: an extra "startDays"
  // discards the generated rows, and an extra "common" has to bring each field it wants to keep.
  if (!extra.empty()) document.update(nlohmann::json::parse(extra));
  // The document goes through text so that the container's own reading runs, with the checks that
  // fill Issues.
  return std::make_shared<const DailyRewardsDataContainer>(
      TW::RH::Common::Json::ReadText<DailyRewardsDataContainer>(document.dump()));
}

// Both tracks over one clock and one save store, as the rules container builds them.
struct Tracks {
  // `saves` must already hold its texts, because the managers are created and set up in here. The
  // clock is locked and `time` made before the provider is built, since the factories hand `time`
  // to the managers.
  explicit Tracks(int64_t now,
                  std::shared_ptr<TextStateProvider> saves = std::make_shared<TextStateProvider>(),
                  std::shared_ptr<const DailyRewardsDataContainer> data = Data())
      : store(std::move(saves)) {
    clock->LockTime(now);
    time = std::make_shared<CL::TimeManagement::TimeTool>(
        clock, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
    CL::Container::ServiceCollection services;
    services.AddInstance<CL::Analytics::IAnalyticsManager>(analytics);
    // The managers need each other. The start manager takes this one directly, so this one gets
    // the start manager as a LazyDependency; two direct lookups would leave each factory needing
    // the other's result first. The factories capture `this`, so the struct has to stay in place.
    services.AddSingleton<DailyRewardsRegularManager>([this, data](CL::Container::ServiceProvider& p) {
      return std::make_shared<DailyRewardsRegularManager>(
          store, nullptr, time, nullptr, nullptr, bus, data,
          CL::Container::LazyDependency<DailyRewardsStartManager>(p.weak_from_this()));
    });
    services.AddSingleton<DailyRewardsStartManager>([this, data](CL::Container::ServiceProvider& p) {
      return std::make_shared<DailyRewardsStartManager>(
          store, nullptr, time, nullptr, nullptr, bus, data,
          p.GetRequiredService<DailyRewardsRegularManager>(),
          CL::Container::LazyDependency<CL::Analytics::IAnalyticsManager>(p.weak_from_this()));
    });
    // Kept in a member because the lazy dependencies hold the provider only weakly and could not
    // find their services once it was gone.
    provider = CL::Container::ServiceProvider::Build(services);
    regular = provider->GetRequiredService<DailyRewardsRegularManager>();
    start = provider->GetRequiredService<DailyRewardsStartManager>();
    // Both managers exist before either Setup runs, so neither has to cope with a half-built
    // partner.
    regular->Setup();
    start->Setup();
  }
  // Jumps to `now` and ticks once; the time in between is skipped, not replayed. The clock moves
  // first so that code asking it during a tick sees the same instant as the Timestamp argument.
  // The regular track ticks before the start track, the same order as in setup.
  void At(int64_t now) {
    clock->LockTime(now);
    regular->Tick(CL::TimeManagement::Timestamp(now));
    start->Tick(CL::TimeManagement::Timestamp(now));
  }
  // Works for either manager through their common TryGetTodayReward. The result says whether the
  // claim succeeded; the items are dropped, as the tests look at day numbers and events instead.
  template <class M>
  bool Claim(M& manager) {
    std::shared_ptr<CL::Rewards::RewardItems> items;
    return manager.TryGetTodayReward(items);
  }

  std::shared_ptr<TextStateProvider> store;
  std::shared_ptr<CL::Events::EventManager> bus = std::make_shared<CL::Events::EventManager>();
  // Must stay below `bus`: members are initialised in order of declaration and this one binds to
  // *bus. It listens before the constructor body runs, so events raised during setup are counted
  // too.
  EventRecorder<Ev::DailyRewardReceivedEvent, Ev::DailyRewardsOpenRegularEvent, Ev::DailyRewardsResetEvent,
                Ev::DailyRewardsNewDayEvent>
      events{*bus};
  std::shared_ptr<CL::TimeManagement::SharedLogicTime> clock =
      std::make_shared<CL::TimeManagement::SharedLogicTime>();
  std::shared_ptr<CL::TimeManagement::TimeTool> time;
  // The very object registered as the service, so writing to its field changes what the start
  // manager sees.
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<CL::Container::ServiceProvider> provider;
  std::shared_ptr<DailyRewardsRegularManager> regular;
  std::shared_ptr<DailyRewardsStartManager> start;
};

// The first claim is at 10:00 on 10 May, so day 2 opens at 10:00 on 11 May and not at the midnight
// between. A day number of -1 means that nothing can be claimed now.
TEST(DailyRewardsStart, DayOneAtOnceThenEachDayTwentyFourHoursAfterTheLastClaim) {
  Tracks t(kMay10 + 10 * kHour);
  EXPECT_EQ(t.start->GetAvailableDayNumber(), 1) << "a new player";
  ASSERT_TRUE(t.Claim(*t.start));
  EXPECT_FALSE(t.Claim(*t.start)) << "one claim a day";
  EXPECT_EQ(t.start->GetLeftTimeToNextReward(), kDay);
  t.At(kMay10 + kDay);
  EXPECT_EQ(t.start->GetAvailableDayNumber(), -1) << "not at midnight";
  // One millisecond short of 24 hours is still closed; the full 24 hours, checked next, is open.
  t.At(kMay10 + kDay + 10 * kHour - 1);
  EXPECT_EQ(t.start->GetAvailableDayNumber(), -1);
  t.At(kMay10 + kDay + 10 * kHour);
  EXPECT_EQ(t.start->GetAvailableDayNumber(), 2);
  // Day 1 was claimable from setup without an event, so the one counted here belongs to day 2.
  EXPECT_EQ(t.events.Of<Ev::DailyRewardsNewDayEvent>().size(), 1u);
  ASSERT_TRUE(t.Claim(*t.start));
  // Day 3 is due at 10:00 on 12 May. This tick comes too early, the one at 00:00 on 17 May opens
  // the day, and the last, a millisecond later, must not announce it again.
  t.At(kMay10 + kDay + 11 * kHour);
  t.At(kMay10 + 7 * kDay);
  t.At(kMay10 + 7 * kDay + 1);
  EXPECT_EQ(t.start->GetAvailableDayNumber(), 3) << "five days away pay the next day, not day 7";
  const auto& received = t.events.Of<Ev::DailyRewardReceivedEvent>();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1], (Ev::DailyRewardReceivedEvent{14, 2})) << "the table's size and the day";
  EXPECT_EQ(t.events.Of<Ev::DailyRewardsNewDayEvent>().size(), 2u) << "once per newly claimable day";
}

TEST(DailyRewardsStart, TheWindowNeedsACountedRunAndTheFourteenthClaimOpensTheRegularTrack) {
  Tracks t(kMay10 + 10 * kHour);
  t.analytics->runNumber = 0;
  EXPECT_FALSE(t.start->IsWindowAvailable());
  t.analytics->runNumber = 1;
  EXPECT_TRUE(t.start->IsWindowAvailable());
  int64_t now = kMay10 + 10 * kHour;
  EXPECT_EQ(t.regular->GetAvailableDayNumber(), -1) << "closed while the start track runs";
  // Each claim comes exactly 24 hours after the one before, the earliest moment allowed, from
  // 10:00 on 10 May to 10:00 on 23 May. A failed claim ends the test, since later days build on
  // it.
  for (int day = 1; day <= 14; ++day, now += kDay) {
    t.At(now);
    ASSERT_TRUE(t.Claim(*t.start)) << day;
  }
  // The loop left `now` a day past the last claim; this brings it back to 10:00 on 23 May.
  now -= kDay;
  EXPECT_TRUE(t.start->StartRewardsAreOver());
  EXPECT_EQ(t.events.Of<Ev::DailyRewardsOpenRegularEvent>().size(), 1u);
  EXPECT_EQ(t.regular->GetAvailableDayNumber(), -1) << "the regular day 1 comes at the next day change";
  // The division drops the hours and the added day gives 00:00 on 24 May. This matches the track
  // only because Data sets the day change to 00:00:00.
  const int64_t midnight = (now / kDay + 1) * kDay;
  t.At(midnight - 1);
  EXPECT_EQ(t.regular->GetAvailableDayNumber(), -1);
  t.At(midnight);
  // A second tick just after the day change must leave day 1 open and not move on to day 2.
  t.At(midnight + 1);
  EXPECT_EQ(t.regular->GetAvailableDayNumber(), 1);
  EXPECT_TRUE(t.Claim(*t.regular));
  // The event carries the size of the track's own table, so 7 here where the start track's claims
  // report 14.
  EXPECT_EQ(t.events.Of<Ev::DailyRewardReceivedEvent>().back(), (Ev::DailyRewardReceivedEvent{7, 1}));
}

TEST(DailyRewardsRegular, TheWeeklyResetComesOnMondayAndPaysDayOneAgain) {
  auto saves = std::make_shared<TextStateProvider>();
  // States are stored under the manager's type name. A next day of 15 is one past the 14 start
  // rows, so the start track counts as finished and the regular track offers day 1 straight from
  // setup.
  saves->texts[std::string(DailyRewardsStartManager::kFullTypeName)] = R"({"NextDayNumber": 15})";
  Tracks t(kMay15At10, saves);
  EXPECT_EQ(t.regular->Record().NextResetDay.value, kMay20);
  // From Wednesday 10:00 to Monday 00:00, which is 4 days and 14 hours.
  EXPECT_EQ(t.regular->GetLeftTimeToReset(), kMay20 - kMay15At10);
  // The bound is inclusive: asked exactly at a reset, the function gives that instant and not the
  // one a week later.
  EXPECT_EQ(DailyRewardsRegularManager::NextReset(kMay20, 1, 0), kMay20) << "the reset instant itself";
  // Claims at 10:00 on 15, 16 and 17 May; the first pass repeats the constructor's instant.
  for (int day = 1; day <= 3; ++day) {
    t.At(kMay15At10 + (day - 1) * kDay);
    ASSERT_EQ(t.regular->GetAvailableDayNumber(), day);
    ASSERT_TRUE(t.Claim(*t.regular));
  }
  // Nothing ticks on 18 and 19 May, so day 4 is never claimed. The tick at 01:00 on Monday goes
  // back to day 1, and the following reset is counted from Monday's midnight, giving 27 May 00:00,
  // not from the late tick.
  t.At(kMay20 + kHour);
  EXPECT_EQ(t.events.Of<Ev::DailyRewardsResetEvent>().size(), 1u);
  EXPECT_EQ(t.regular->GetAvailableDayNumber(), 1);
  EXPECT_EQ(t.regular->Record().NextResetDay.value, kMay20 + 7 * kDay);
}

TEST(DailyRewardsRegular, TheTimeToTheNextRewardCountsDownToZeroAndNeverBelow) {
  auto saves = std::make_shared<TextStateProvider>();
  saves->texts[std::string(DailyRewardsStartManager::kFullTypeName)] = R"({"NextDayNumber": 15})";
  Tracks t(kMay15At10, saves);
  ASSERT_TRUE(t.Claim(*t.regular));
  const int64_t midnight = kMay10 + 6 * kDay;
  // From 10:00 on 15 May to the day change at 00:00 on 16 May, 14 hours.
  EXPECT_EQ(t.regular->GetLeftTimeToNextReward(), midnight - kMay15At10);
  // The clock passes the day change before the next tick moves the track on.
  for (const int64_t late : {int64_t{1}, kHour}) {
    SCOPED_TRACE(late);
    // Only the clock moves, without a Tick, so the track still aims at the midnight already
    // passed. A plain subtraction would give -1 and then -3600000.
    t.clock->LockTime(midnight + late);
    EXPECT_EQ(t.regular->GetLeftTimeToNextReward(), 0);
  }
  t.At(midnight + kHour);
  EXPECT_EQ(t.regular->GetAvailableDayNumber(), 2);
  // Zero is also the answer while a reward is waiting to be claimed.
  EXPECT_EQ(t.regular->GetLeftTimeToNextReward(), 0);
}

TEST(DailyRewardsRegular, AfterDaySevenComesDayOne) {
  auto saves = std::make_shared<TextStateProvider>();
  saves->texts[std::string(DailyRewardsStartManager::kFullTypeName)] = R"({"NextDayNumber": 15})";
  // From Tuesday 2024-05-14 01:00 a claim a day: Monday's reset starts over before day 7 is reached.
  Tracks t(kMay10 + 4 * kDay + kHour, saves);
  std::vector<int32_t> paid;
  // The eight claims run from 14 to 21 May: Tuesday to Sunday pay days 1 to 6, Monday 20 May pays
  // day 1 and Tuesday day 2.
  for (int i = 0; i < 8; ++i) {
    t.At(kMay10 + (4 + i) * kDay + kHour);
    // Read before the claim, because a successful claim uses the day up.
    paid.push_back(t.regular->GetAvailableDayNumber());
    std::shared_ptr<CL::Rewards::RewardItems> items;
    (void)t.regular->TryGetTodayReward(items);
  }
  EXPECT_EQ(paid, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 1, 2})) << "Monday's reset starts over at day 1";
  // Daily claims from Tuesday cannot get to day 7, so this second fixture starts from a save that
  // already stands there.
  Tracks u(kMay15At10, [] {
    auto s = std::make_shared<TextStateProvider>();
    s->texts[std::string(DailyRewardsStartManager::kFullTypeName)] = R"({"NextDayNumber": 15})";
    // Doubled braces are fmt's way to write literal ones; the text becomes {"NextDayNumber": 7,
    // "NextResetDay": {"value": 1716163200000}}. That reset lies ahead of 15 May, so setup does
    // not start the week over.
    s->texts[std::string(DailyRewardsRegularManager::kFullTypeName)] =
        fmt::format(R"({{"NextDayNumber": 7, "NextResetDay": {{"value": {}}}}})", kMay20);
    return s;
  }());
  ASSERT_EQ(u.regular->GetAvailableDayNumber(), 7);
  ASSERT_TRUE(u.Claim(*u.regular));
  // Unlike GetAvailableDayNumber, this names the coming day even while nothing can be claimed.
  EXPECT_EQ(u.regular->GetNextAvailableDayNumber(), 1);
}

TEST(DailyRewardsData, ARepeatedDayNumberIsReportedAndTheFirstRowKept) {
  // The extra text replaces "startDays" and "common"; the single generated regular row stays and
  // is what the last check looks for.
  const auto data = Data(2, 1,
                         R"({"startDays": [{"dayNumber": 1, "rewards": {"SoftCurrency": 5}},
                                          {"dayNumber": 1, "rewards": {"SoftCurrency": 9}}],
                            "common": {"resetDayOfWeek": 1, "nextDayTime": "25:00"}})");
  ASSERT_EQ(data->StartDays.size(), 1u);
  EXPECT_EQ(data->StartDays[0].Rewards.at("SoftCurrency"), 5);
  // The repeated row and the bad time give one message each, read below by position with the row's
  // first.
  ASSERT_EQ(data->Issues.size(), 2u);
  EXPECT_EQ(data->Issues[0].Message(),
            "DailyRewardsStartDaysData \"1\": dayNumber 1 is given twice; the first row is kept");
  EXPECT_EQ(data->Issues[1].Message(),
            "DailyRewardsCommonData \"common\": nextDayTime \"25:00\" is not a time \"HH:mm:ss\"; days "
            "change at 00:00:00");
  EXPECT_EQ(data->RegularDays.size(), 1u) << "nothing else is lost";
}

// The login rewards' record as the game reads it (from the definitions list, tolerantly), after `mutate`.
std::shared_ptr<const DailyRewardsDataContainer> ReadMutated(
    const std::function<void(nlohmann::json&)>& mutate) {
  nlohmann::json start = nlohmann::json::array();
  for (int d = 1; d <= 14; ++d) start.push_back({{"dayNumber", d}, {"rewards", {{"SoftCurrency", 100 * d}}}});
  nlohmann::json regular = nlohmann::json::array();
  for (int d = 1; d <= 7; ++d) regular.push_back({{"dayNumber", d}, {"rewards", {{"SoftCurrency", 10 * d}}}});
  // "$type" tells the definitions list which class to read the record as. A day change at 06:00
  // differs from the fallback 00:00:00, so a fallback shows up in NextDaySeconds; weekday 1 equals
  // its fallback, so there only the message tells them apart.
  nlohmann::json record = {{"$type", std::string(DailyRewardsDataContainer::kFullTypeName)},
                           {"common", {{"resetDayOfWeek", 1}, {"nextDayTime", "06:00:00"}}},
                           {"startDays", start},
                           {"regularDays", regular}};
  mutate(record);
  // The inner braces make an array holding this one record. The result is a shared pointer and so
  // outlives the local definitions.
  const auto definitions = CL::Common::Definitions::FromJson(nlohmann::json{{"container", {record}}}.dump());
  return definitions.Find<DailyRewardsDataContainer>();
}

// Puts the messages in one list, so a single comparison catches a missing, an extra and a
// reordered message.
std::vector<std::string> Messages(const DailyRewardsDataContainer& data) {
  std::vector<std::string> messages;
  for (const auto& issue : data.Issues) messages.push_back(issue.Message());
  return messages;
}

TEST(DailyRewardsData, EachMutatedDefinitionGivesItsOneMessageAndLosesNothingElse) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> mutate;
    std::string message;
    size_t startDays, regularDays;
    int32_t daySeconds, resetDay;
  };
  // The added rows pay 1, an amount no generated row has, so the reward checks below notice if an
  // added row displaces an original.
  const auto row = [](int day, int soft) {
    return nlohmann::json{{"dayNumber", day}, {"rewards", {{"SoftCurrency", soft}}}};
  };
  // The numbers after each message are the rows left per track, the day change in seconds and the
  // reset weekday. Erasing index 4 removes day 5 and leaves 13 rows: the later days stay in the
  // list although the track stops before the gap. A row that is no object is dropped and then
  // reported as a missing day.
  const std::vector<Case> cases = {
      {"a start day given twice", [&](auto& r) { r["startDays"].push_back(row(3, 1)); },
       R"(DailyRewardsStartDaysData "3": dayNumber 3 is given twice; the first row is kept)", 14, 7, 6 * 3600,
       1},
      {"a regular day given twice", [&](auto& r) { r["regularDays"].push_back(row(2, 1)); },
       R"(DailyRewardsRegularDaysData "2": dayNumber 2 is given twice; the first row is kept)", 14, 7,
       6 * 3600, 1},
      {"a start day past the track", [&](auto& r) { r["startDays"].push_back(row(15, 1)); },
       R"(DailyRewardsStartDaysData "15": dayNumber 15 is outside 1 to 14; the row is left out)", 14, 7,
       6 * 3600, 1},
      {"a regular day past the week", [&](auto& r) { r["regularDays"].push_back(row(8, 1)); },
       R"(DailyRewardsRegularDaysData "8": dayNumber 8 is outside 1 to 7; the row is left out)", 14, 7,
       6 * 3600, 1},
      {"a day number of 0", [&](auto& r) { r["regularDays"].push_back(row(0, 1)); },
       R"(DailyRewardsRegularDaysData "0": dayNumber 0 is outside 1 to 7; the row is left out)", 14, 7,
       6 * 3600, 1},
      {"a start day without its row", [](auto& r) { r["startDays"].erase(4); },
       R"(DailyRewardsStartDaysData "5": dayNumber 5 has no row; the track stops before it)", 13, 7, 6 * 3600,
       1},
      {"a regular row that is no object", [](auto& r) { r["regularDays"][0] = 1; },
       R"(DailyRewardsRegularDaysData "1": dayNumber 1 has no row; the track stops before it)", 14, 6,
       6 * 3600, 1},
      {"a day change past the day", [](auto& r) { r["common"]["nextDayTime"] = "24:00:00"; },
       R"(DailyRewardsCommonData "common": nextDayTime "24:00:00" is not a time "HH:mm:ss"; days change )"
       R"(at 00:00:00)",
       14, 7, 0, 1},
      {"a day change without seconds", [](auto& r) { r["common"]["nextDayTime"] = "06:00"; },
       R"(DailyRewardsCommonData "common": nextDayTime "06:00" is not a time "HH:mm:ss"; days change at )"
       R"(00:00:00)",
       14, 7, 0, 1},
      {"a reset weekday of 7", [](auto& r) { r["common"]["resetDayOfWeek"] = 7; },
       R"(DailyRewardsCommonData "common": resetDayOfWeek 7 is not a weekday 0 (Sunday) to 6 (Saturday); )"
       R"(the week starts over on Monday)",
       14, 7, 6 * 3600, 1},
      {"a reset weekday below 0", [](auto& r) { r["common"]["resetDayOfWeek"] = -1; },
       R"(DailyRewardsCommonData "common": resetDayOfWeek -1 is not a weekday 0 (Sunday) to 6 (Saturday); )"
       R"(the week starts over on Monday)",
       14, 7, 6 * 3600, 1},
  };
  const auto clean = ReadMutated([](auto&) {});
  ASSERT_NE(clean, nullptr);
  // The message part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(clean->Issues.empty()) << Messages(*clean).front();
  EXPECT_EQ(clean->NextDaySeconds, 6 * 3600);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = ReadMutated(c.mutate);
    ASSERT_NE(data, nullptr) << "the record is kept";
    EXPECT_EQ(Messages(*data), (std::vector<std::string>{c.message}));
    EXPECT_EQ(data->StartDays.size(), c.startDays);
    EXPECT_EQ(data->RegularDays.size(), c.regularDays);
    EXPECT_EQ(data->NextDaySeconds, c.daySeconds);
    EXPECT_EQ(data->Common.ResetDayOfWeek, c.resetDay);
    for (const auto& day : data->StartDays)
      EXPECT_EQ(day.Rewards.at("SoftCurrency"), 100 * day.DayNumber)
          << "the first row of start day " << day.DayNumber;
    for (const auto& day : data->RegularDays)
      EXPECT_EQ(day.Rewards.at("SoftCurrency"), 10 * day.DayNumber)
          << "the first row of regular day " << day.DayNumber;
  }
}

// Index 1 is day 2. Time alone makes that day available 24 hours after the first claim, but with
// no row to pay from the claim fails, the saved number stays at 2 and no second event is raised.
TEST(DailyRewardsData, ADayWithoutARowIsNeverPaidAndTheTrackWaitsThere) {
  const auto data = ReadMutated([](auto& r) { r["startDays"].erase(1); });
  Tracks t(kMay10 + 10 * kHour, std::make_shared<TextStateProvider>(), data);
  ASSERT_TRUE(t.Claim(*t.start));
  t.At(kMay10 + kDay + 10 * kHour);
  EXPECT_EQ(t.start->GetAvailableDayNumber(), 2);
  EXPECT_FALSE(t.Claim(*t.start));
  EXPECT_EQ(t.start->GetNextAvailableDayNumber(), 2) << "no state change";
  EXPECT_EQ(t.events.Of<Ev::DailyRewardReceivedEvent>().size(), 1u);
}

}  // namespace
}  // namespace TW::RH::Tests::DailyRewardsTests
