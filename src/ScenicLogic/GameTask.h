// One asynchronous step of the content start-up. Steps depend on each other through their constructors:
// a step awaits the RunAsync of the step it was given, so running the last step pulls the earlier ones.
#pragma once

#include "Engine/Tasks/Task.h"

namespace TW::RH::ScenicLogic {

template <class T>
class GameTask {
 public:
  virtual ~GameTask() = default;

  // Awaits OnRunAsync and gives its result; its failure fails the returned task with the same error.
  // The step must outlive the returned task.
  [[nodiscard]] Engine::Tasks::Task<T> RunAsync() { co_return co_await OnRunAsync(); }

 protected:
  [[nodiscard]] virtual Engine::Tasks::Task<T> OnRunAsync() = 0;
};

}  // namespace TW::RH::ScenicLogic
