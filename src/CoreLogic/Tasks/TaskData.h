// A task as the definitions give it, and its saved progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Tasks/TaskType.h"

namespace TW::RH::CoreLogic::Tasks {

// Do something of a kind, of one of the listed sorts when there are any, Amount times.
struct TaskData : Common::Data::Entity {
  Tasks::TaskType TaskType = Tasks::TaskType::Undefined;
  // The event parameters counted (chest ids, purchase kinds ...).
  std::vector<std::string> Parameters;
  int64_t Amount = 0;

  // Keys: CoreLogic/Tasks/TasksFields.cpp
  static const Json::Fields<TaskData>& JsonFields();
};

// Progress of one task, saved inside its owner's record.
struct TaskState {
  std::string Id;
  int64_t Amount = 0;

  // Keys: CoreLogic/Tasks/TasksFields.cpp
  static const Json::Fields<TaskState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Tasks
