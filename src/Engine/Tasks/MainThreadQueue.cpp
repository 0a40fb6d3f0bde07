#include "Engine/Tasks/MainThreadQueue.h"

#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::Engine::Tasks {

void MainThreadQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
  // A batch of its own, so that an item may post, or even drain, without disturbing this pass.
  std::vector<std::function<void()>> batch;
  {
    const std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (...) {
      ReportUnobservedFailure(std::current_exception());
    }
  }
  return batch.size();
}

size_t MainThreadQueue::PendingCount() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace TW::RH::Engine::Tasks
