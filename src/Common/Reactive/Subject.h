// A stream that its owner pushes values into; every current observer receives each value.
// After OnCompleted or OnError the subject is stopped: later values are ignored and a late
// subscriber hears the end at once.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Reactive/Observable.h"

namespace TW::RH::Common::Reactive {

template <class T>
class Subject {
 public:
  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // Observers subscribed while a value is being delivered first hear the next one; an observer
  // disposed meanwhile hears nothing more.
  void OnNext(const T& value) {
    if (state_->stopped) return;
    Deliver([&](const Observer<T>& observer) {
      if (observer.onNext) observer.onNext(value);
    });
  }
  void OnError(std::exception_ptr error) {
    const auto state = state_;  // an observer may destroy the subject
    if (state->stopped) return;
    state->stopped = true;
    state->error = error;
    Deliver([&](const Observer<T>& observer) {
      if (observer.onError) observer.onError(error);
    });
    state->entries.clear();
  }
  void OnCompleted() {
    const auto state = state_;  // an observer may destroy the subject
    if (state->stopped) return;
    state->stopped = true;
    Deliver([&](const Observer<T>& observer) {
      if (observer.onCompleted) observer.onCompleted();
    });
    state->entries.clear();
  }

  [[nodiscard]] Disposable Subscribe(Observer<T> observer) { return Subscribe(state_, std::move(observer)); }
  [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext,
                                     std::function<void(std::exception_ptr)> onError = {},
                                     std::function<void()> onCompleted = {}) {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }
  // A view that subscribes to this subject; it may outlive the subject (and then hears nothing).
  [[nodiscard]] Observable<T> AsObservable() const {
    return Observable<T>([weak = std::weak_ptr<State>(state_)](Observer<T> observer) {
      const auto state = weak.lock();
      if (!state) return Disposable();
      return Subscribe(state, std::move(observer));
    });
  }

  // Drops every observer, whoever subscribed it; their subscriptions become no-ops. The subject runs on.
  void RemoveAllObservers() {
    for (auto& entry : state_->entries) entry.id = 0;
    if (state_->delivering == 0) state_->entries.clear();
  }

  [[nodiscard]] bool HasObservers() const {
    for (const auto& entry : state_->entries) {
      if (entry.id != 0) return true;
    }
    return false;
  }

 private:
  struct Entry {
    uint64_t id = 0;  // 0 once disposed
    std::shared_ptr<const Observer<T>> observer;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int delivering = 0;
    bool stopped = false;
    std::exception_ptr error;
  };

  static Disposable Subscribe(const std::shared_ptr<State>& state, Observer<T> observer) {
    if (state->stopped) {
      if (state->error && observer.onError) observer.onError(state->error);
      if (!state->error && observer.onCompleted) observer.onCompleted();
      return Disposable();
    }
    const uint64_t id = state->nextId++;
    state->entries.push_back(Entry{id, std::make_shared<const Observer<T>>(std::move(observer))});
    return Disposable(state, &Unsubscribe, id, &IsSubscribed);
  }

  static bool IsSubscribed(const void* owner, uint64_t id) {
    for (const auto& entry : static_cast<const State*>(owner)->entries) {
      if (entry.id == id) return true;
    }
    return false;
  }

  static void Unsubscribe(void* owner, uint64_t id) {
    auto& state = *static_cast<State*>(owner);
    for (size_t i = 0; i < state.entries.size(); ++i) {
      if (state.entries[i].id != id) continue;
      if (state.delivering > 0) {
        state.entries[i].id = 0;
      } else {
        state.entries.erase(state.entries.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  // By index over the entries present at the start; the observer is held while it runs, so that it
  // may subscribe (growing the vector) or dispose itself.
  template <class Fn>
  void Deliver(Fn&& fn) {
    const auto state = state_;  // an observer may destroy the subject
    ++state->delivering;
    const size_t count = state->entries.size();
    for (size_t i = 0; i < count && i < state->entries.size(); ++i) {
      if (state->entries[i].id == 0) continue;
      const auto observer = state->entries[i].observer;
      fn(*observer);
    }
    if (--state->delivering == 0) {
      std::erase_if(state->entries, [](const Entry& entry) { return entry.id == 0; });
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace TW::RH::Common::Reactive
