/*
 * Wraps TimerService registrations as observables. Nothing is registered until someone subscribes;
 * the handle the service returns then becomes the subscription's own, and the observer moves into
 * the timer callback. Observer callbacks may be empty, so each is tested before it is called.
 */
#include "Engine/Reactive/FrameObservables.h"

namespace TW::RH::Engine::Reactive {

using Common::Reactive::Disposable;
using Common::Reactive::Observer;

Observable<int64_t> Interval(Timers::TimerService& timers, double period, Tasks::TimeKind clock) {
  return Observable<int64_t>([&timers, period, clock](Observer<int64_t> observer) {
    // The counter lives in the callback, so each subscriber counts from 0 by itself; mutable is
    // what lets it advance between ticks.
    return timers.Every(period, clock, [observer = std::move(observer), tick = int64_t{0}]() mutable {
      if (observer.onNext) observer.onNext(tick);
      ++tick;
    });
  });
}

Observable<int64_t> Timer(Timers::TimerService& timers, double seconds, Tasks::TimeKind clock) {
  return Observable<int64_t>([&timers, seconds, clock](Observer<int64_t> observer) {
    return timers.After(seconds, clock, [observer = std::move(observer)] {
      if (observer.onNext) observer.onNext(0);
      if (observer.onCompleted) observer.onCompleted();
    });
  });
}

namespace {

// `every` takes a callback and registers it with one of the service's per-frame lists, so the
// three streams below differ only in that call.
template <class Every>
Observable<Unit> EachFrame(Every every) {
  return Observable<Unit>([every](Observer<Unit> observer) {
    return every([observer = std::move(observer)] {
      if (observer.onNext) observer.onNext(Unit{});
    });
  });
}

}  // namespace

Observable<Unit> EveryFixedStep(Timers::TimerService& timers) {
  return EachFrame([&timers](std::function<void()> fn) { return timers.EveryFixedStep(std::move(fn)); });
}

Observable<Unit> EveryUpdate(Timers::TimerService& timers) {
  return EachFrame([&timers](std::function<void()> fn) { return timers.EveryUpdate(std::move(fn)); });
}

Observable<Unit> EveryLateUpdate(Timers::TimerService& timers) {
  return EachFrame([&timers](std::function<void()> fn) { return timers.EveryLateUpdate(std::move(fn)); });
}

}  // namespace TW::RH::Engine::Reactive
