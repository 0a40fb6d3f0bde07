/*
 * Installs a hook that turns an unobserved task failure into text and sends it to the given log,
 * or to CoreLogic::Debug when the log pointer is null.
 */
#include "ScenicLogic/TaskExceptionHandler.h"

#include "CoreLogic/Debug.h"
#include "Engine/Log.h"
#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::ScenicLogic {

void TaskExceptionHandler::InitApplication(Engine::Log* log) {
  Engine::Tasks::SetUnobservedFailureHook([log](std::exception_ptr failure) {
    if (log != nullptr) {
      log->Message(Engine::LogType::Exception, Engine::Tasks::DescribeFailure(failure));
    } else {
      CoreLogic::Debug::LogError(Engine::Tasks::DescribeFailure(failure));
    }
  });
}

}  // namespace TW::RH::ScenicLogic
