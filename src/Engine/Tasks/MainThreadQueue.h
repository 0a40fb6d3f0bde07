// Hands work from other threads (the save writer, HTTP) back to the main thread. Any thread may
// Post; the frame loop calls Drain at the start of every frame.
//
//   Completion<std::string> done(queue);
//   std::jthread worker([done] { done.SetResult(ReadFileSlowly()); });
//   std::string text = co_await done;              // resumes inside queue.Drain(), on the main thread
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TW::RH::Engine::Tasks {

class MainThreadQueue {
 public:
  // Thread-safe.
  void Post(std::function<void()> work);

  // Runs, in posting order, what was posted before this call; work posted meanwhile waits for the
  // next Drain. A throwing item goes to the unobserved-failure hook and the rest still run.
  // Returns how many items ran. Main thread only.
  size_t Drain();

  [[nodiscard]] size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

// A result that another thread delivers and a main-thread task awaits. Copies share one result.
// SetResult or SetFailure may be called once, from any thread; the waiting task resumes in the
// queue's next Drain. The queue must outlive the delivery.
template <class T>
class Completion {
 public:
  explicit Completion(MainThreadQueue& queue) : state_(std::make_shared<State>()), queue_(&queue) {}

  void SetResult(T value) const {
    Deliver([state = state_, value = std::move(value)]() mutable { state->value.emplace(std::move(value)); });
  }
  void SetFailure(std::exception_ptr failure) const {
    Deliver([state = state_, failure] { state->failure = failure; });
  }

  bool await_ready() const noexcept { return state_->done; }
  void await_suspend(std::coroutine_handle<> handle) const {
    if (state_->waiting) throw std::logic_error("a completion has one waiting task");
    state_->waiting = handle;
  }
  T await_resume() const {
    if (state_->failure) std::rethrow_exception(state_->failure);
    return std::move(*state_->value);
  }

 private:
  // Touched only on the main thread: the worker's part is done by the posted function.
  struct State {
    std::optional<T> value;
    std::exception_ptr failure;
    std::coroutine_handle<> waiting;
    bool done = false;
  };

  template <class Fn>
  void Deliver(Fn store) const {
    queue_->Post([state = state_, store = std::move(store)]() mutable {
      if (state->done) return;
      store();
      state->done = true;
      if (const auto waiting = std::exchange(state->waiting, {})) waiting.resume();
    });
  }

  std::shared_ptr<State> state_;
  MainThreadQueue* queue_;
};

}  // namespace TW::RH::Engine::Tasks
