/*
 * Runs queued tasks on one thread: Post appends under the mutex and wakes Loop, which takes the
 * oldest task and calls it with the mutex released, so Post does not wait for a running task.
 */
#include "ScenicLogic/Loader/Saves/SaveWriter.h"

namespace TW::RH::ScenicLogic::Loader::Saves {

SaveWriter::SaveWriter() : thread_([this] { Loop(); }) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveWriter::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SaveWriter::Loop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // An empty queue here means stopping_ is set; with two tasks left at shutdown, both run
      // before this returns.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves
