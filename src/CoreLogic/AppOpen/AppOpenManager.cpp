/*
 * Answers whether an app-open advert may show, from two separate sets of counters. Starts use the
 * saved state: loading it counts the start, and only then does the check on start compare that
 * count and the time since the last advert. Returns use a pause time and a count held in memory,
 * which begin at zero with each load and again after `ResetData`.
 */
#include "CoreLogic/AppOpen/AppOpenManager.h"

#include <chrono>
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::AppOpen {

namespace {
// Rounds down to a UTC day: 86399999 ms is still 1 January 1970, 86400000 ms is 2 January.
std::chrono::year_month_day DayOf(int64_t ms) {
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
      std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(ms))));
}
}  // namespace

void AppOpenManager::CreateNewState() {
  state_ = std::make_shared<AppOpenManagerState>();
  state_->LastDayLoadingAppShowed = Now();
  state_->EntersCountByDay = 0;
}

void AppOpenManager::OnStateLoaded() {
  const auto saved = DayOf(state_->LastDayLoadingAppShowed);
  const auto today = DayOf(Now());
  // Day, month and year are each compared by themselves: a clock moved back within a month counts as
  // the same day.
  const bool sameDay = static_cast<unsigned>(saved.day()) >= static_cast<unsigned>(today.day()) &&
                       static_cast<unsigned>(saved.month()) >= static_cast<unsigned>(today.month()) &&
                       static_cast<int>(saved.year()) >= static_cast<int>(today.year());
  if (sameDay) {
    state_->EntersCountByDay += 1;
  } else {
    // The start cooldown is measured from this same field, so the first start of a new day
    // restarts it too.
    state_->LastDayLoadingAppShowed = Now();
    state_->EntersCountByDay = 1;
  }
  appPauseTime_ = 0;
  reOpenCount_ = 0;
}

bool AppOpenManager::CanShowAppOpenOnStart() {
  if (!data_ || !data_->LoadingData.IsActive || NoAds()) return false;
  // With a setting of 2, starts 1 and 2 are refused and start 3 goes on to the cooldown.
  if (data_->LoadingData.ShowAfterReEntryForTheDay >= state_->EntersCountByDay) return false;
  const int64_t now = Now();
  // Widened before multiplying, as 32 bits would overflow above 2147483 seconds.
  if (now <= state_->LastDayLoadingAppShowed + int64_t{data_->LoadingData.Cooldown} * 1000) return false;
  // A yes restarts the cooldown at once, so ask only when ready to show the advert.
  state_->LastDayLoadingAppShowed = now;
  Save();
  return true;
}

bool AppOpenManager::CanShowAppOpenOnReOpen() {
  if (!data_ || !data_->ReOpenData.IsActive || NoAds()) {
    LogDebug("App open disabled (Configs.IsActive or NoAds)");
    return false;
  }
  // Counted before either test, so a return allowed by its time away counts too.
  reOpenCount_ += 1;
  // Zero means no pause was recorded, leaving only the count to decide.
  if (appPauseTime_ != 0 && Now() > appPauseTime_ + int64_t{data_->ReOpenData.Cooldown} * 1000) {
    LogDebug("Can show app open: Cooldown");
    return true;
  }
  // With a setting of 3 the fourth return passes, and so does each later one until `ResetData`.
  const bool allowed = data_->ReOpenData.ReOpenCountBeforeShowing < reOpenCount_;
  LogDebug(allowed ? "Can show app open: Reopen Count" : "Cant show app open By params");
  return allowed;
}

}  // namespace TW::RH::CoreLogic::AppOpen

namespace TW::RH::CoreLogic::Container {

void RegisterAppOpenManager(ServiceCollection& services) {
  // Without its definitions record both kinds of app-open advert stay off.
  services.AddSingleton<AppOpen::AppOpenManager>([](ServiceProvider& provider) {
    return std::make_shared<AppOpen::AppOpenManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const AppOpen::Data::AppOpenDataContainer>(),
        provider.GetRequiredService<NoAds::NoAdsManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
