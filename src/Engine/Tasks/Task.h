// A coroutine task for the main thread: `Task<T>` starts at once, runs until its first wait and
// is resumed by the frame loop's TaskScheduler. Awaiting it gives its result or rethrows its failure.
//
//   Task<int> CountDown(TaskScheduler& s, CancellationToken token) {
//     co_await s.Delay(0.5, TimeKind::Real, token);   // TaskCanceled if the token cancels first
//     co_return 3;
//   }
//   Forget(CountDown(scheduler, source.Token()));        // fire and forget; a failure is reported
//
// Lifetime: dropping a Task does not stop it. The coroutine runs on and frees itself when it ends;
// a failure that nobody observed (no co_await, Result or Failure) then goes to the unobserved-failure
// hook (UnobservedFailures.h). A TaskCanceled failure is never reported as unobserved.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::Engine::Tasks {

// The failure of a wait whose cancellation token was cancelled, or whose scheduler shut down.
class TaskCanceled : public std::runtime_error {
 public:
  TaskCanceled() : std::runtime_error("The operation was canceled.") {}
};

template <class T = void>
class Task;

namespace Detail {

class PromiseBase {
 public:
  static void* operator new(std::size_t size) { return AllocateFrame(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
      PromiseBase& promise = handle.promise();
      promise.done_ = true;
      if (promise.continuation_) return promise.continuation_;
      if (promise.detached_) {
        promise.ReportIfUnobserved();
        handle.destroy();
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { failure_ = std::current_exception(); }

  [[nodiscard]] bool Done() const { return done_; }
  [[nodiscard]] bool Failed() const { return failure_ != nullptr; }
  void SetContinuation(std::coroutine_handle<> continuation) { continuation_ = continuation; }
  void Detach() { detached_ = true; }
  [[nodiscard]] bool Detached() const { return detached_; }
  [[nodiscard]] std::exception_ptr TakeFailureObserved() {
    observed_ = true;
    return failure_;
  }
  void RethrowIfFailed() {
    observed_ = true;
    if (failure_) std::rethrow_exception(failure_);
  }
  void ReportIfUnobserved() noexcept {
    if (failure_ && !observed_) ReportUnobservedFailure(failure_);
  }

 private:
  std::coroutine_handle<> continuation_;
  std::exception_ptr failure_;
  bool done_ = false;
  bool detached_ = false;
  bool observed_ = false;
};

template <class T>
class Promise : public PromiseBase {
 public:
  Task<T> get_return_object();
  template <class V>
  void return_value(V&& value) {
    value_.emplace(std::forward<V>(value));
  }
  T TakeValue() {
    RethrowIfFailed();
    return std::move(*value_);
  }

 private:
  std::optional<T> value_;
};

template <>
class Promise<void> : public PromiseBase {
 public:
  Task<void> get_return_object();
  void return_void() {}
  void TakeValue() { RethrowIfFailed(); }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Detach();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Detach(); }

  [[nodiscard]] bool IsValid() const { return static_cast<bool>(handle_); }
  [[nodiscard]] bool IsDone() const { return handle_ && handle_.promise().Done(); }
  [[nodiscard]] bool IsFailed() const { return IsDone() && handle_.promise().Failed(); }
  // The failure of a finished task (nullptr when it succeeded); counts as observing it.
  [[nodiscard]] std::exception_ptr Failure() const {
    RequireDone();
    return handle_.promise().TakeFailureObserved();
  }
  [[nodiscard]] bool IsCanceled() const {
    if (!IsFailed()) return false;
    try {
      std::rethrow_exception(Failure());
    } catch (const TaskCanceled&) {
      return true;
    } catch (...) {
    }
    return false;
  }
  // The result of a finished task, or its failure rethrown. Moves the value out.
  decltype(auto) Result() {
    RequireDone();
    return handle_.promise().TakeValue();
  }

  // Lets the task run on alone; see Forget.
  void Detach() {
    if (!handle_) return;
    if (handle_.promise().Done()) {
      handle_.promise().ReportIfUnobserved();
      handle_.destroy();
    } else {
      handle_.promise().Detach();
    }
    handle_ = {};
  }

  auto operator co_await() & noexcept { return Awaiter{handle_}; }
  auto operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  struct Awaiter {
    Handle handle;
    bool await_ready() const noexcept { return !handle || handle.promise().Done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
      handle.promise().SetContinuation(awaiting);
    }
    decltype(auto) await_resume() {
      if (!handle) throw std::logic_error("awaiting an empty task");
      // A task whose owner let go while it was awaited ended by resuming us instead of freeing
      // itself; this is the last use of it.
      struct FreeIfDetached {
        Handle handle;
        ~FreeIfDetached() {
          if (handle.promise().Detached()) handle.destroy();
        }
      } release{handle};
      return handle.promise().TakeValue();
    }
  };

  void RequireDone() const {
    if (!IsDone()) throw std::logic_error("the task has not finished");
  }
  Handle handle_;
};

namespace Detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace Detail

// Fire and forget: the task runs on alone and a failure other than cancellation is reported to
// the unobserved-failure hook.
template <class T>
void Forget(Task<T>&& task) {
  task.Detach();
}

}  // namespace TW::RH::Engine::Tasks
