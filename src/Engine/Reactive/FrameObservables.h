// Streams driven by the frame loop, as observables over the TimerService: intervals, one-shot
// timers, every fixed step / update / late update, and a click throttle on game or real time.
// Each subscription makes its own timer; disposing the subscription stops it. The service and
// the clock must outlive the observables.
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Reactive/Observable.h"
#include "Engine/Timers/TimerService.h"

namespace TW::RH::Engine::Reactive {

using Common::Reactive::Observable;
using Common::Reactive::Unit;

// Emits 0, 1, 2, ... every `period` seconds, the first one period after subscribing.
[[nodiscard]] Observable<int64_t> Interval(Timers::TimerService& timers, double period,
                                           Tasks::TimeKind clock);
// Emits 0 once after `seconds`, then completes.
[[nodiscard]] Observable<int64_t> Timer(Timers::TimerService& timers, double seconds, Tasks::TimeKind clock);
[[nodiscard]] Observable<Unit> EveryFixedStep(Timers::TimerService& timers);
[[nodiscard]] Observable<Unit> EveryUpdate(Timers::TimerService& timers);
[[nodiscard]] Observable<Unit> EveryLateUpdate(Timers::TimerService& timers);

// The first value passes; values within `seconds` of the last one that passed are dropped.
template <class T>
[[nodiscard]] Observable<T> ThrottleFirst(Observable<T> source, double seconds, Tasks::TimeKind clock,
                                          const Time& time) {
  return Common::Reactive::ThrottleFirst(std::move(source), seconds,
                                         [&time, clock] { return Tasks::ClockNow(time, clock); });
}

}  // namespace TW::RH::Engine::Reactive
