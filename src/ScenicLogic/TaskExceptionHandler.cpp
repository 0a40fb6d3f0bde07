#include "ScenicLogic/TaskExceptionHandler.h"

#include "CoreLogic/Debug.h"
#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::ScenicLogic {

void TaskExceptionHandler::InitApplication() {
  Engine::Tasks::SetUnobservedFailureHook([](std::exception_ptr failure) {
    CoreLogic::Debug::LogError(Engine::Tasks::DescribeFailure(failure));
  });
}

}  // namespace TW::RH::ScenicLogic
