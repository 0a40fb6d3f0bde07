// A value with a change stream: a subscriber hears the current value at once, then every change.
// Setting an equal value is not a change.
//
// Beside `CoreLogic::Utils::ObservableVariable`: that one notifies on every assignment, equal values
// included, and a new listener hears nothing until the next one. Use ReactiveProperty for state that views
// bind to (they want the current value and real changes only), ObservableVariable where each assignment is
// an event of its own.
#pragma once

#include <utility>

#include "Common/Reactive/Subject.h"

namespace TW::RH::Common::Reactive {

template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : value_(std::move(value)) {}

  [[nodiscard]] const T& Value() const { return value_; }
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changes_.OnNext(value_);
  }

  [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext) {
    onNext(value_);
    return changes_.Subscribe(std::move(onNext));
  }
  // Changes only, without the current value.
  [[nodiscard]] Observable<T> Changes() const { return changes_.AsObservable(); }

 private:
  T value_{};
  Subject<T> changes_;
};

}  // namespace TW::RH::Common::Reactive
