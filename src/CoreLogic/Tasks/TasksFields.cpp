// The field lists of Tasks's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Tasks/TaskData.h"

namespace TW::RH::CoreLogic::Tasks {

const Json::Fields<TaskData>& TaskData::JsonFields() {
  using namespace Json;
  using D = TaskData;
  static const auto fields = Extend<D>(Common::Data::Entity::JsonFields(), Field("taskType", &D::TaskType),
                                       Field("parameters", &D::Parameters), Field("amount", &D::Amount));
  return fields;
}

const Json::Fields<TaskState>& TaskState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<TaskState>(Field("Id", &TaskState::Id), Field("Amount", &TaskState::Amount));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Tasks
