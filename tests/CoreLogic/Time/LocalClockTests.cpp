// The device's local date-time: offsets and zones, and local texts at the hours a zone shows twice or
// never.
#include "CoreLogic/TimeManagement/LocalClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace TW::RH::Tests::Time {
namespace {

namespace TM = TW::RH::CoreLogic::TimeManagement;
using namespace std::chrono;

// 2024-03-31 01:00 UTC: a zone of UTC+1 that moves to UTC+2 then (clocks from 02:00 to 03:00 local), and
// 2024-10-27 01:00 UTC back (03:00 to 02:00 local).
constexpr int64_t kSpring = 1'711'846'800'000;
constexpr int64_t kAutumn = 1'729'990'800'000;
constexpr int64_t kHour = 3'600'000;

int64_t SummerZone(int64_t utc) {
  return utc >= kSpring && utc < kAutumn ? 2 * kHour : kHour;
}

TM::LocalDateTime Local(int y, unsigned mo, unsigned d, int h, int mi) {
  return TM::LocalDateTime(local_days(year{y} / month{mo} / day{d}).time_since_epoch() + hours(h) +
                           minutes(mi));
}

TEST(LocalClock, NowIsTheSourceSeenThroughTheOffsetWithoutTheDeveloperShift) {
  auto source = std::make_shared<TM::SharedLogicTime>();
  source->LockTime(kSpring);  // 2024-03-31 01:00 UTC
  const TM::LocalClock east(source, minutes(10 * 60));
  EXPECT_EQ(east.Now(), Local(2024, 3, 31, 11, 0));
  const TM::LocalClock west(source, minutes(-(5 * 60 + 30)));
  EXPECT_EQ(west.Now(), Local(2024, 3, 30, 19, 30));
  EXPECT_EQ(west.ToUtc(west.Now()).value, kSpring);
}

TEST(LocalClock, ATimeShownTwiceIsTheEarlierInstantAndOneNeverShownTheFirstAfterTheGap) {
  auto source = std::make_shared<TM::SharedLogicTime>();
  const TM::LocalClock zone(source, TM::LocalClock::ZoneOffset(&SummerZone));
  // (local text, instant)
  const std::vector<std::pair<TM::LocalDateTime, int64_t>> cases = {
      {Local(2024, 3, 31, 1, 30), kSpring - kHour / 2},  // before the gap, UTC+1
      {Local(2024, 3, 31, 2, 30), kSpring},  // in the gap: 03:00 local, the first instant after it
      {Local(2024, 3, 31, 3, 0), kSpring},   // the gap's end
      {Local(2024, 3, 31, 3, 30), kSpring + kHour / 2},           // after, UTC+2
      {Local(2024, 10, 27, 2, 30), kAutumn - kHour / 2},          // shown twice: the earlier, still UTC+2
      {Local(2024, 10, 27, 3, 30), kAutumn + kHour + kHour / 2},  // after, UTC+1
  };
  for (const auto& [local, instant] : cases) {
    SCOPED_TRACE(instant);
    EXPECT_EQ(zone.ToUtc(local).value, instant);
  }
  EXPECT_EQ(zone.ToLocal(TM::Timestamp(kAutumn - kHour / 2)), Local(2024, 10, 27, 2, 30));
  EXPECT_EQ(zone.ToLocal(TM::Timestamp(kAutumn + kHour / 2)), Local(2024, 10, 27, 2, 30))
      << "the second showing";
}

TEST(LocalClock, TheSystemZoneIsTheDefaultAndAMissingSourceIsRefused) {
  auto source = std::make_shared<TM::SharedLogicTime>();
  source->LockTime(kAutumn);
  const TM::LocalClock system(source);
  EXPECT_EQ(system.Now().time_since_epoch().count(), kAutumn + TM::LocalClock::SystemOffset(kAutumn));
  EXPECT_THROW(TM::LocalClock(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace TW::RH::Tests::Time
