// The event streams of interface widgets (clicks, pointer events, value changes): a Common::Signal that
// a widget copy does not share, so a copied element (pooled cells, template instances) starts with
// no listeners.
#pragma once

#include "Common/Signal.h"

namespace TW::RH::Engine::Ui {

using Subscription = Common::Connection;

template <class... Args>
class Stream {
 public:
  Stream() = default;
  Stream(const Stream&) {}
  Stream& operator=(const Stream&) { return *this; }

  // Calls `handler` for every later emission while the returned connection lives.
  [[nodiscard]] Subscription Subscribe(std::function<void(const Args&...)> handler) {
    return signal_.Connect(std::move(handler));
  }
  void Emit(const Args&... args) const { signal_.Emit(args...); }
  [[nodiscard]] size_t ListenerCount() const { return signal_.ListenerCount(); }

 private:
  Common::Signal<const Args&...> signal_;
};

}  // namespace TW::RH::Engine::Ui
