// The event streams of interface widgets (clicks, pointer events, value changes): a reactive subject
// that a widget copy does not share, so a copied element (pooled cells, template instances) starts with
// no observers. AsObservable feeds the reactive operators (throttles, merges).
#pragma once

#include <concepts>
#include <functional>

#include "Common/Reactive/Subject.h"

namespace TW::RH::Engine::Ui {

using Subscription = Common::Reactive::Disposable;
using Common::Reactive::Unit;

template <class T = Unit>
class Stream {
 public:
  Stream() = default;
  Stream(const Stream&) {}
  Stream& operator=(const Stream&) { return *this; }

  // Calls `handler` for every later value until the returned subscription is disposed or dropped.
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
    return subject_.Subscribe(std::move(handler));
  }
  // For streams that only say "now" (clicks).
  [[nodiscard]] Subscription Subscribe(std::function<void()> handler) requires std::same_as<T, Unit> {
    return subject_.Subscribe([handler = std::move(handler)](const Unit&) { handler(); });
  }
  [[nodiscard]] Common::Reactive::Observable<T> AsObservable() const { return subject_.AsObservable(); }
  void Emit(const T& value = T{}) { subject_.OnNext(value); }
  // Drops every handler, including those subscribed by others.
  void RemoveAllListeners() { subject_.RemoveAllObservers(); }

 private:
  Common::Reactive::Subject<T> subject_;
};

}  // namespace TW::RH::Engine::Ui
