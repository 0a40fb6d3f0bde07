#include "ScenicLogic/Loader/Saves/SaveWriter.h"

namespace TW::RH::ScenicLogic::Loader::Saves {

SaveWriter::SaveWriter() : _thread([this] { Loop(); }) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  _thread.join();
}

void SaveWriter::Post(std::function<void()> task) {
  {
    std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
  }
  _wake.notify_one();
}

void SaveWriter::Loop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
      if (_tasks.empty()) return;
      task = std::move(_tasks.front());
      _tasks.pop_front();
    }
    task();
  }
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves
