// The main-thread queue of a test: worker threads post into it, the test thread runs what was posted
// while it waits, in a bounded loop, for a condition to come true.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace TW::RH::Tests {

class TestMainQueue {
 public:
  void Post(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(work));
    }
    posted_.notify_one();
  }

  // Runs everything posted so far on the calling thread; returns how many ran.
  int Drain() {
    std::deque<std::function<void()>> ready;
    {
      std::lock_guard lock(mutex_);
      ready.swap(queue_);
    }
    for (auto& work : ready) work();
    return static_cast<int>(ready.size());
  }

  // Drains and calls `step` (the test's frame) until `done` holds. Between rounds it blocks until something
  // is posted, at most a short slice; gives up after `maxRounds` rounds and returns false.
  template <class Done, class Step>
  bool RunUntil(Done done, Step step, int maxRounds = 2000) {
    for (int round = 0; round < maxRounds; ++round) {
      Drain();
      step();
      if (done()) return true;
      std::unique_lock lock(mutex_);
      posted_.wait_for(lock, std::chrono::milliseconds(5), [this] { return !queue_.empty(); });
    }
    return false;
  }
  template <class Done>
  bool RunUntil(Done done, int maxRounds = 2000) {
    return RunUntil(
        done, [] {}, maxRounds);
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace TW::RH::Tests
