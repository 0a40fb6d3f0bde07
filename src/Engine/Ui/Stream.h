// A small multicast stream of interface events (clicks, pointer events, value changes). Subscribers get a
// `Subscription` that unsubscribes when destroyed; copying a stream copies no subscribers.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TW::RH::Engine::Ui {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class Stream {
 public:
  using Handler = std::function<void(const Args&...)>;

  Stream() = default;
  Stream(const Stream&) : Stream() {}
  Stream& operator=(const Stream&) { return *this; }

  // Calls `handler` for every later emission until the returned subscription is disposed.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto slot = std::make_shared<Handler>(std::move(handler));
    state_->handlers.push_back(slot);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Handler> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto state = weakState.lock();
      auto target = weakSlot.lock();
      if (!state || !target) return;
      std::erase(state->handlers, target);
    });
  }

  // Handlers subscribed or disposed during an emission take effect from the next emission.
  void Emit(const Args&... args) const {
    const auto handlers = state_->handlers;
    for (const auto& handler : handlers) (*handler)(args...);
  }

  [[nodiscard]] size_t SubscriberCount() const { return state_->handlers.size(); }

 private:
  struct State {
    std::vector<std::shared_ptr<Handler>> handlers;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace TW::RH::Engine::Ui
