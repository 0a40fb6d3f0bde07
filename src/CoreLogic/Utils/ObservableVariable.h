// A value that tells its listeners each time it is assigned, also when the new value equals the old.
//
// Beside `Common::Reactive::ReactiveProperty`: that one stays silent when an equal value is set, gives a new
// subscriber the current value at once and hands out disposables. Use ObservableVariable where every
// assignment is an event of its own (the rules layer's models: a repeated "set" must reach the views, e.g.
// a refresh), ReactiveProperty where listeners only care about the value and must not hear repeats.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace TW::RH::CoreLogic::Utils {

template <class T>
class ObservableVariable {
 public:
  using Listener = std::function<void(const T&)>;
  // Identifies one registration, so the same callable can be removed again.
  using ListenerId = uint64_t;

  ObservableVariable() = default;
  explicit ObservableVariable(T initial) : value_(std::move(initial)) {}

  [[nodiscard]] const T& Value() const { return value_; }

  // Stores the value, then calls the listeners registered when the call began, in order of addition.
  // A listener that throws stops the notification; the value stays stored.
  void SetValue(T value) {
    value_ = std::move(value);
    if (listeners_.empty()) return;
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) entry.second(value_);
  }

  ListenerId AddListener(Listener actionOnChanged) {
    const ListenerId id = ++lastId_;
    listeners_.emplace_back(id, std::move(actionOnChanged));
    return id;
  }

  // AddListener, then calls the listener at once with the current value.
  ListenerId AddListenerWithInvoke(Listener actionOnChanged) {
    const ListenerId id = AddListener(actionOnChanged);
    actionOnChanged(value_);
    return id;
  }

  // Removes that registration; an unknown id is ignored.
  void RemoveListener(ListenerId id) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [id](const auto& entry) { return entry.first == id; });
    if (it != listeners_.end()) listeners_.erase(it);
  }

 private:
  T value_{};
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace TW::RH::CoreLogic::Utils
