/*
 * Converts between UTC instants and local wall times through one function, zone_, that gives the
 * offset at an instant. The constructors for the system zone and for a fixed offset both delegate
 * to the one taking a zone, so the conversions have no special cases. ToLocal is a single
 * addition; ToUtc has to search, because the offset depends on the very instant it is looking for.
 */
#include "CoreLogic/TimeManagement/LocalClock.h"

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace TW::RH::CoreLogic::TimeManagement {

namespace {
constexpr int64_t kDay = 86'400'000;
}

LocalClock::LocalClock(std::shared_ptr<const SharedLogicTime> source)
    : LocalClock(std::move(source), &SystemOffset) {}

LocalClock::LocalClock(std::shared_ptr<const SharedLogicTime> source, std::chrono::minutes utcOffset)
    : LocalClock(std::move(source),
                 [offset = std::chrono::milliseconds(utcOffset).count()](int64_t) { return offset; }) {}

LocalClock::LocalClock(std::shared_ptr<const SharedLogicTime> source, ZoneOffset zone)
    : source_(std::move(source)), zone_(std::move(zone)) {
  // The members are tested because the parameters have already been moved from.
  if (!source_) throw std::invalid_argument("source");
  if (!zone_) throw std::invalid_argument("zone");
}

int64_t LocalClock::SystemOffset(int64_t utcMilliseconds) {
  const auto seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
  std::tm local{};
  // A failed conversion counts as offset 0, so the time then shows as UTC.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

LocalDateTime LocalClock::ToLocal(Timestamp utc) const {
  return LocalDateTime(std::chrono::milliseconds(utc.value + zone_(utc.value)));
}

Timestamp LocalClock::ToUtc(LocalDateTime local) const {
  const int64_t wall = local.time_since_epoch().count();
  // The offsets a day either side bound every offset a zone can have around this time.
  const int64_t before = zone_(wall - kDay);
  const int64_t after = zone_(wall + kDay);
  const auto shows = [&](int64_t t) { return t + zone_(t) == wall; };
  // The larger offset gives the earlier instant, so it is tried first: with clocks going from +2 h
  // to +1 h at 01:00 UTC, 02:30 yields 00:30 UTC, not 01:30.
  const int64_t first = wall - std::max(before, after);
  const int64_t second = wall - std::min(before, after);
  if (shows(first)) return Timestamp(first);
  if (shows(second)) return Timestamp(second);
  // In a gap: the first instant whose offset is already the later one.
  int64_t low = wall - before;
  int64_t high = wall - after;
  // With clocks going from +1 h to +2 h at 01:00 UTC, 02:30 is never shown: the bounds come out as
  // 01:30 and 00:30, are swapped, and the search closes on 01:00.
  if (low > high) std::swap(low, high);
  while (low < high) {
    const int64_t mid = low + (high - low) / 2;
    if (zone_(mid) == after) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return Timestamp(low);
}

}  // namespace TW::RH::CoreLogic::TimeManagement

namespace TW::RH::CoreLogic::Container {

void RegisterLocalClock(ServiceCollection& services) {
  // The device's local date-time over the game clock's source: the settings' offset, or the system zone.
  services.AddSingleton<TimeManagement::LocalClock>([](ServiceProvider& provider) {
    const auto source = provider.GetRequiredService<TimeManagement::TimeTool>()->Source();
    const auto config = provider.GetService<const Configurations::MainConfig>();
    // The test is for presence, so a configured 0 fixes the clock to UTC instead of falling back
    // to the system zone.
    if (config && config->LocalUtcOffsetMinutes)
      return std::make_shared<TimeManagement::LocalClock>(
          source, std::chrono::minutes(*config->LocalUtcOffsetMinutes));
    return std::make_shared<TimeManagement::LocalClock>(source);
  });
}

}  // namespace TW::RH::CoreLogic::Container
