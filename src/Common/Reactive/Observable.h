// A stream of values that observers subscribe to: a subject, a timer, a click stream. Subscribe
// returns the Disposable that ends the subscription.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Common/Reactive/Disposable.h"

namespace TW::RH::Common::Reactive {

// The value of streams that only say "now" (a key press, a frame).
struct Unit {
  friend bool operator==(Unit, Unit) { return true; }
};

template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  std::function<void()> onCompleted;
};

template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Disposable(Observer<T>)>;

  explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

  [[nodiscard]] Disposable Subscribe(Observer<T> observer) const { return subscribe_(std::move(observer)); }
  [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext,
                                     std::function<void(std::exception_ptr)> onError = {},
                                     std::function<void()> onCompleted = {}) const {
    return subscribe_(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }

 private:
  SubscribeFn subscribe_;
};

// Passes a value, then drops every value that arrives less than `seconds` after the last one that
// passed, by the clock `now` (seconds). Each subscription has its own window. Times compare with
// a microsecond tolerance, so that a frame-stepped clock reaching the window's end counts as there.
template <class T>
[[nodiscard]] Observable<T> ThrottleFirst(Observable<T> source, double seconds, std::function<double()> now) {
  return Observable<T>([source = std::move(source), seconds, now = std::move(now)](Observer<T> observer) {
    auto lastPassed = std::make_shared<std::optional<double>>();
    auto onNext = [lastPassed, seconds, now, next = std::move(observer.onNext)](const T& value) {
      const double t = now();
      if (*lastPassed && t - **lastPassed + 1e-6 < seconds) return;
      *lastPassed = t;
      if (next) next(value);
    };
    return source.Subscribe(
        Observer<T>{std::move(onNext), std::move(observer.onError), std::move(observer.onCompleted)});
  });
}

}  // namespace TW::RH::Common::Reactive
