// The one thread that touches the save folder: tasks run one at a time in the order they were queued,
// so no two writes of the same file ever overlap.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace TW::RH::ScenicLogic::Loader::Saves {

class SaveWriter {
 public:
  SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  // Runs every task still queued, then ends the thread: a save asked for is never dropped.
  ~SaveWriter();

  // Queues `task` behind every task queued before it and returns at once. `task` must not throw.
  void Post(std::function<void()> task);

  // Queues `task`, waits for it (and so for everything queued before it) and gives its result; an
  // exception thrown by the task is rethrown here.
  template <class F>
  auto Run(F task) -> std::invoke_result_t<F&> {
    // Shared, so the writer may still be leaving the task while this thread has already returned.
    auto packaged = std::make_shared<std::packaged_task<std::invoke_result_t<F&>()>>(std::move(task));
    auto result = packaged->get_future();
    Post([packaged] { (*packaged)(); });
    return result.get();
  }

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace TW::RH::ScenicLogic::Loader::Saves
