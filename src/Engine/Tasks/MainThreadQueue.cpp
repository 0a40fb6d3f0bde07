#include "Engine/Tasks/MainThreadQueue.h"

#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::Engine::Tasks {

void MainThreadQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
  {
    const std::lock_guard lock(mutex_);
    draining_.swap(pending_);
  }
  const size_t count = draining_.size();
  for (auto& work : draining_) {
    try {
      work();
    } catch (...) {
      ReportUnobservedFailure(std::current_exception());
    }
  }
  draining_.clear();
  return count;
}

size_t MainThreadQueue::PendingCount() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace TW::RH::Engine::Tasks
