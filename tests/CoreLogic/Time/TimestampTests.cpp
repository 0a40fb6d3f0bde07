/*
 * Checks millisecond timestamps and the clocks built on them, from plain arithmetic up to the
 * cheat that shifts game time by whole hours. A TimeTool reads a SharedLogicTime, which most tests
 * lock to a fixed value so that results compare exactly, and adds the hours held in the
 * preferences when the configuration allows cheats. An in-memory preference store supplies those
 * hours and counts reads and saves. The loading timer test replaces a process-wide tick source and
 * has to put it back before it ends.
 */
#include "Common/Json/JsonIo.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "CoreLogic/SharedTime.h"
#include "CoreLogic/TamberWorks/TimeToolCheat.h"
#include "CoreLogic/TimeManagement/LoadingTimer.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TimeManagement/Utils.h"
#include "ScopedEnvironment.h"

namespace {

using namespace TW::RH::CoreLogic::TimeManagement;
using TW::RH::CoreLogic::SharedTime;
using TW::RH::CoreLogic::Configurations::MainConfig;

TEST(Timestamp, ConversionsAndArithmetic) {
  EXPECT_EQ(Timestamp::FromSeconds(-1).value, -1000);
  EXPECT_EQ(Timestamp::FromHours(24).value, 86400000);
  // Seconds become whole milliseconds by cutting the fraction off towards zero: 0.0009 s is 0.9 ms
  // and adds 0, and -0.0009 s also adds 0 where rounding down would add -1.
  const std::vector<std::pair<double, int64_t>> addSeconds = {
      {1.5, 1500}, {0.0009, 0}, {-0.0009, 0}, {-2.5, -2500}};
  for (const auto& [seconds, added] : addSeconds)
    EXPECT_EQ(Timestamp(10).AddSeconds(seconds).value, 10 + added);
  EXPECT_EQ(Timestamp(-5).ToString(), "-5");
  EXPECT_GT(Timestamp::EndOfTime, Timestamp(INT64_MAX - 1));
  EXPECT_EQ(Timestamp(3).CompareTo(Timestamp(5)), -1);
  EXPECT_EQ(Timestamp(5).CompareTo(Timestamp(5)), 0);
  // Wraps like two's complement instead of overflowing.
  EXPECT_EQ((Timestamp::EndOfTime + Timestamp(1)).value, INT64_MIN);
  EXPECT_EQ((Timestamp(INT64_MIN) - Timestamp(1)).value, INT64_MAX);
  // Both values have equal upper and lower 32-bit halves (1 and 1, then all ones twice), so
  // folding the halves together with XOR gives 0.
  EXPECT_EQ(Timestamp(0x100000001LL).GetHashCode(), 0);
  EXPECT_EQ(Timestamp(-1).GetHashCode(), 0);
}

TEST(Timestamp, JsonAndDateTimeRoundTrip) {
  const Timestamp t(1700000000123);
  EXPECT_EQ(TW::RH::Common::Json::Write(t), R"({"value":1700000000123})");
  EXPECT_EQ(TW::RH::Common::Json::ReadText<Timestamp>(R"({"value":-42})"), Timestamp(-42));
  EXPECT_EQ(Utils::ToTimestamp(t.ToDateTime()), t);
  EXPECT_EQ(Utils::ToTimestamp(DateTime{}), Timestamp(0));
}

TEST(Timestamp, LocalDateTimesLoseTheDeviceOffset) {
  const TW::RH::Tests::ScopedEnvironment zone({{"TZ", "UTC+3"}});  // three hours behind UTC
  using namespace std::chrono;
  const local_time<milliseconds> local{milliseconds(0)};
  // Local midnight at this offset is 03:00 UTC, so the result is 3 * 3600000 = 10800000 ms rather
  // than 0.
  EXPECT_EQ(Utils::ToTimestamp(local), Timestamp::FromHours(3));
}

class MemoryPreferences : public TW::RH::CoreLogic::IPreferences {
 public:
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    ++reads;
    const auto it = values.find(std::string(key));
    return it == values.end() ? defaultValue : it->second;
  }
  void SetInt(std::string_view key, int32_t value) override { values[std::string(key)] = value; }
  void Save() override { ++saves; }

  std::map<std::string, int32_t> values;
  // Counted inside the const GetInt, hence mutable. It lets a test show that the preference was
  // not even looked up.
  mutable int reads = 0;
  int saves = 0;
};

TEST(TimeTool, TheHourShiftAppliesOnlyWithCheatsOn) {
  struct Case {
    bool cheats;
    int32_t hours;
    int64_t shift;
  };
  // An hour is 3600000 ms, so 5 hours give 18000000 and -2 hours give -7200000. The first row
  // stores a shift that must stay without effect.
  const std::vector<Case> cases = {{false, 5, 0}, {true, 5, 18000000}, {true, -2, -7200000}, {true, 0, 0}};
  for (const auto& c : cases) {
    auto time = std::make_shared<SharedLogicTime>();
    time->LockTime(1000000);
    auto config = std::make_shared<MainConfig>();
    config->EnableCheats = c.cheats;
    auto prefs = std::make_shared<MemoryPreferences>();
    prefs->values["TimeTool_AppendedTime"] = c.hours;
    const TimeTool tool(time, config, prefs);
    EXPECT_EQ(tool.GetTimestamp().value, 1000000 + c.shift) << c.cheats << " " << c.hours;
    if (!c.cheats) {
      EXPECT_EQ(prefs->reads, 0);
    }
  }
}

TEST(TimeTool, SettingTheShiftFlushesAndUnlockingFollowsTheDevice) {
  auto time = std::make_shared<SharedLogicTime>();
  auto prefs = std::make_shared<MemoryPreferences>();
  TimeTool tool(time, std::make_shared<MainConfig>(), prefs);
  tool.SetAppendedTime(3);
  EXPECT_EQ(prefs->values.at("TimeTool_AppendedTime"), 3);
  EXPECT_EQ(prefs->saves, 1);

  time->LockTime(5);
  time->UnlockTime();
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // The 3 hours stored above would move the result by 10800000 ms, far past the 60000 ms
  // tolerance, so this also relies on a default MainConfig having cheats off. The tolerance covers
  // the time that passes between the two clock reads.
  EXPECT_NEAR(static_cast<double>(tool.GetTimestamp().value), static_cast<double>(now), 60000.0);

  try {
    TimeTool missing(nullptr, std::make_shared<MainConfig>(), prefs);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "time argument can't be null.");
  }
}

TEST(LoadingTimer, MeasuresFromItsStartLaterStopsRepeatTheFirstAndANewStartBeginsAtZero) {
  const auto previous = SharedTime::SystemTimer::GetTimeMsSinceStartup;
  int64_t ticks = 1000;
  // The replacement captures a local by reference, so the previous function must be restored
  // before the test returns; otherwise later callers would read a dead variable.
  SharedTime::SystemTimer::GetTimeMsSinceStartup = [&ticks] { return ticks; };
  LoadingTimer::Start();
  ticks += 5250;
  EXPECT_EQ(LoadingTimer::Stop().value, 5250);
  ticks += 900;
  // The extra 900 ticks do not count because the timer has already stopped.
  EXPECT_EQ(LoadingTimer::Stop().value, 5250);
  LoadingTimer::Start();
  ticks += 40;
  EXPECT_EQ(LoadingTimer::Stop().value, 40);
  SharedTime::SystemTimer::GetTimeMsSinceStartup = previous;
}

TEST(TimeToolCheat, AppendedHoursMoveTheClockOnlyWithCheatsOnAndSaturate) {
  for (const bool cheats : {true, false}) {
    auto time = std::make_shared<SharedLogicTime>();
    time->LockTime(1000000);
    auto config = std::make_shared<MainConfig>();
    config->EnableCheats = cheats;
    auto prefs = std::make_shared<MemoryPreferences>();
    TimeTool tool(time, config, prefs);
    TamberWorks::TimeToolCheat::CheatsAppendTime(tool, 24);
    EXPECT_EQ(tool.GetTimestamp().value, 1000000 + (cheats ? 86400000 : 0)) << cheats;
    // Holds in both passes: the hours are stored and flushed even with cheats off, and the switch
    // takes effect when the clock is read.
    EXPECT_EQ(prefs->saves, 1) << "flushed at once";
    TamberWorks::TimeToolCheat::CheatsResetTime(tool);
    EXPECT_EQ(tool.GetTimestamp().value, 1000000);
  }
  struct Case {
    int32_t stored;
    int32_t hours;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {2147483647, 1, 2147483647}, {-2147483647 - 1, -1, 2147483647}, {5, -7, -2}};
  for (const auto& c : cases) {
    auto prefs = std::make_shared<MemoryPreferences>();
    prefs->values["TimeTool_AppendedTime"] = c.stored;
    // The sum is checked as stored, not through the clock, so neither a locked time nor enabled
    // cheats are needed. For example, 5 stored and -7 appended give -2.
    TimeTool tool(std::make_shared<SharedLogicTime>(), std::make_shared<MainConfig>(), prefs);
    TamberWorks::TimeToolCheat::CheatsAppendTime(tool, c.hours);
    EXPECT_EQ(prefs->values.at("TimeTool_AppendedTime"), c.expected) << c.stored << " + " << c.hours;
  }
}

}  // namespace
