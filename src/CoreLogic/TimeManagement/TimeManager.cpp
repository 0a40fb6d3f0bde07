/*
 * Drives the daily restore and the play-time totals from Tick, and keeps the clock's high-water
 * mark in the saved state. Each tick raises the mark, then, unless paused, checks the restore,
 * adds the time since lastTime_ to the totals and pushes an event once a minute or more is
 * unreported. lastTime_ is the start of the uncounted span, so loading a state and resuming from a
 * pause both reset it.
 */
#include "CoreLogic/TimeManagement/TimeManager.h"

#include <chrono>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/TimeManagement/Events/TimeManagementEvents.h"
#include "CoreLogic/TimeManagement/TimeManagerState.h"

namespace TW::RH::CoreLogic {
// Pairs with the extern template declaration in the header; it stands here because the state type
// is complete in this file.
template class StateManager<TimeManagement::TimeManagerState>;
}

namespace TW::RH::CoreLogic::TimeManagement {

TimeManager::TimeManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<const TimeTool> time,
                         Container::LazyDependency<IShaderGlobals> shaderGlobals)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      time_(std::move(time)),
      shaderGlobals_(std::move(shaderGlobals)),
      lastTime_(time_->GetTimestamp()) {
  EventManager->SubscribeTo<&TimeManager::OnPauseGame>(this);
  EventManager->SubscribeTo<&TimeManager::OnStartArenaBattle>(this);
  EventManager->SubscribeTo<&TimeManager::OnFinishArenaBattle>(this);
}

void TimeManager::Dispose() {
  EventManager->UnSubscribeFrom<&TimeManager::OnPauseGame>(this);
  EventManager->UnSubscribeFrom<&TimeManager::OnStartArenaBattle>(this);
  EventManager->UnSubscribeFrom<&TimeManager::OnFinishArenaBattle>(this);
}

void TimeManager::CreateNewState() {
  state_ = std::make_shared<TimeManagerState>(time_->GetTimestamp().value);
}

void TimeManager::OnStateLoaded() {
  time_->Source()->RaiseHighWater(state_->ClockHighWater.value);
  RaiseHighWater();
  // The constructor read the clock before the saved mark applied. With the device at 5000 and a
  // mark of 9000, keeping that reading would count 4000 ms that nobody played.
  lastTime_ = time_->GetTimestamp();
}

void TimeManager::RaiseHighWater() {
  const auto& source = time_->Source();
  // The source is read directly, not through time_, so the developer hour shift never enters the
  // saved mark.
  source->RaiseHighWater(source->GetTimeStamp());
  state_->ClockHighWater = Timestamp(source->HighWater());
}

void TimeManager::OnPauseGame(const GameCorePauseEvent& e) {
  isPause_ = e.IsPause;
  if (!e.IsPause) lastTime_ = time_->GetTimestamp();
}

void TimeManager::Tick(Timestamp now) {
  RaiseHighWater();
  // lastTime_ goes stale while paused; OnPauseGame renews it on resume, which keeps the paused
  // span out of the totals.
  if (isPause_) return;

  if (state_->_nextRestoreTime < now.value) {
    // The next restore is set before the signal, so a handler that throws does not make the same
    // restore fire again on the next tick.
    SetNextUpdateTime();
    Save(true);
    DayRestored.Emit();
  }

  // A clock set back must not take play time away; the time is counted again from `now`.
  const Timestamp delta = now < lastTime_ ? Timestamp() : now - lastTime_;

  state_->TotalGameTime = state_->TotalGameTime + delta;
  if (state_->TotalGameTime - state_->LastSendedLifetime >= kMinute) {
    // With a total of 125000 and 60000 last reported, the event carries 2 total minutes and the
    // session grows by 1.
    const int64_t minutes = state_->TotalGameTime.value / kMinute.value;
    sessionDuration_ += (state_->TotalGameTime - state_->LastSendedLifetime).value / kMinute.value;
    PushEvent(TimeManagement::Events::LifetimeEvent{minutes, sessionDuration_});
    state_->LastSendedLifetime = state_->TotalGameTime;
    Save(false);
  }

  if (onArena_) state_->TotalArenaGameTime = state_->TotalArenaGameTime + delta;
  // The unreported remainder carries over between battles: 40 s in one and 20 s in the next
  // together trigger a report.
  if (state_->TotalArenaGameTime - state_->LastSentArenaLifetime >= kMinute) {
    PushEvent(TimeManagement::Events::ArenaLifetimeEvent{state_->TotalArenaGameTime.value / kMinute.value});
    state_->LastSentArenaLifetime = state_->TotalArenaGameTime;
    Save(false);
  }

  if (const auto globals = shaderGlobals_.Value())
    globals->SetGlobalFloat(kUnscaledTimeProperty, globals->RealtimeSinceStartup());

  lastTime_ = now;
}

void TimeManager::SetNextUpdateTime() {
  using namespace std::chrono;
  const DateTime current = time_->GetTimestamp().ToDateTime();
  const DateTime restore = state_->NextRestoreTime().ToDateTime();
  const auto currentDay = floor<days>(current);
  const auto restoreTimeOfDay = restore - floor<days>(restore);
  // With a 06:00 restore, 05:00 gives today at 06:00, while 06:00 sharp or later gives tomorrow.
  // The result is always after the current time, so several missed days bring one restore, not one
  // each.
  const auto day = (current - currentDay) < restoreTimeOfDay ? currentDay : currentDay + days(1);
  state_->SetNextRestoreTime(Timestamp((day + restoreTimeOfDay).time_since_epoch().count()));
}

}  // namespace TW::RH::CoreLogic::TimeManagement

namespace TW::RH::CoreLogic::Container {

void RegisterTimeManager(ServiceCollection& services) {
  services.AddSingleton<TimeManagement::TimeManager, TimeManagement::IDayRestored>();
}

}  // namespace TW::RH::CoreLogic::Container
