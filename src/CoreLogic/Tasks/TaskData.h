// A task as the definitions give it, and its saved progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Tasks/TaskType.h"

namespace TW::RH::CoreLogic::Tasks {

// Do something of a kind, of one of the listed sorts when there are any, Amount times.
struct TaskData : Common::Data::Entity {
  Tasks::TaskType TaskType = Tasks::TaskType::Undefined;
  // The event parameters counted (chest ids, purchase kinds ...).
  std::vector<std::string> Parameters;
  int64_t Amount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = TaskData;
    static const auto fields = Extend<D>(Common::Data::Entity::JsonFields(), Field("taskType", &D::TaskType),
                                         Field("parameters", &D::Parameters), Field("amount", &D::Amount));
    return fields;
  }
};

// Progress of one task, saved inside its owner's record.
struct TaskState {
  std::string Id;
  int64_t Amount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<TaskState>(Field("Id", &TaskState::Id), Field("Amount", &TaskState::Amount));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Tasks
