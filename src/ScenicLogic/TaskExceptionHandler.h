// Makes a task that failed while nobody awaited it show up as an error in the log.
#pragma once

namespace TW::RH::ScenicLogic {

struct TaskExceptionHandler {
  // Once, at start-up: unobserved task failures go to the rules-side error log.
  static void InitApplication();
};

}  // namespace TW::RH::ScenicLogic
