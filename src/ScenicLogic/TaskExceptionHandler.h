// Makes a task that failed while nobody awaited it show up as an error in the log.
#pragma once

namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::ScenicLogic {

struct TaskExceptionHandler {
  // Once, at start-up: unobserved task failures go to `log` as exceptions (so the crash forwarding sees
  // them), or to the rules-side error log when none is given. `log` must outlive the process's tasks.
  static void InitApplication(Engine::Log* log = nullptr);
};

}  // namespace TW::RH::ScenicLogic
