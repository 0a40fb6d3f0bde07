// The result of an asynchronous step of the content system, completed on the main thread: a value or an
// error, with continuations, and awaitable from any coroutine task type.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace TW::RH::Packages::ResourceSystem {

// The value of an operation that only completes.
struct Unit {};

// A shared handle: copies refer to the same operation, and any number of callers may wait on it (a task
// has one awaiter; a bundle download has as many as there are loads waiting for it). Main thread only.
// An operation ended by cancellation fails with Engine::Tasks::TaskCanceled.
template <class T>
class Operation {
 public:
  Operation() : state_(std::make_shared<State>()) {}

  [[nodiscard]] static Operation FromValue(T value) {
    Operation operation;
    operation.Resolve(std::move(value));
    return operation;
  }
  [[nodiscard]] static Operation FromError(std::exception_ptr error) {
    Operation operation;
    operation.Fail(std::move(error));
    return operation;
  }

  [[nodiscard]] bool IsDone() const { return state_->value.has_value() || state_->error; }
  [[nodiscard]] bool Succeeded() const { return state_->value.has_value(); }
  [[nodiscard]] bool Failed() const { return state_->error != nullptr; }
  [[nodiscard]] bool WasCanceled() const {
    if (!state_->error) return false;
    try {
      std::rethrow_exception(state_->error);
    } catch (const Engine::Tasks::TaskCanceled&) {
      return true;
    } catch (...) {
      return false;
    }
  }
  [[nodiscard]] std::exception_ptr Error() const { return state_->error; }
  // The value; rethrows the error of a failed operation. Must be done.
  [[nodiscard]] const T& Get() const {
    if (state_->error) std::rethrow_exception(state_->error);
    if (!state_->value) throw std::logic_error("operation is not done");
    return *state_->value;
  }

  // Completing twice is a programming error and is ignored.
  void Resolve(T value) {
    if (IsDone()) return;
    state_->value = std::move(value);
    RunContinuations();
  }
  void Fail(std::exception_ptr error) {
    if (IsDone()) return;
    state_->error = std::move(error);
    RunContinuations();
  }
  template <class E>
  void Fail(E error) {
    Fail(std::make_exception_ptr(std::move(error)));
  }

  // Runs `continuation` once the operation is done; at once when it already is.
  void Then(std::function<void()> continuation) const {
    if (IsDone()) {
      continuation();
      return;
    }
    state_->continuations.push_back(std::move(continuation));
  }
  // Completes `other` with this operation's error, or with `map` of its value.
  template <class U, class Map>
  void ForwardTo(Operation<U> other, Map map) const {
    Then([self = *this, other, map]() mutable {
      if (self.Failed()) {
        other.Fail(self.Error());
        return;
      }
      try {
        other.Resolve(map(self.Get()));
      } catch (...) {
        other.Fail(std::current_exception());
      }
    });
  }

  [[nodiscard]] bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> handle) const {
    Then([handle] { handle.resume(); });
  }
  const T& await_resume() const { return Get(); }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
  };

  void RunContinuations() {
    auto continuations = std::move(state_->continuations);
    state_->continuations.clear();
    for (auto& continuation : continuations) continuation();
  }

  std::shared_ptr<State> state_;
};

}  // namespace TW::RH::Packages::ResourceSystem
