// The field lists of Common's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Common/Data/ParameteredData.h"
#include "CoreLogic/Common/Data/WeightedEntity.h"

namespace TW::RH::CoreLogic::Common::Data {

const Json::Fields<Entity>& Entity::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<Entity>(Field("id", &Entity::id_));
  return fields;
}

const Json::Fields<ParameteredData>& ParameteredData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ParameteredData>(Field("parameters", &ParameteredData::parameters_));
  return fields;
}

const Json::Fields<WeightedEntity>& WeightedEntity::JsonFields() {
  using namespace Json;
  static const auto fields =
      Extend<WeightedEntity>(Entity::JsonFields(), Field("weight", &WeightedEntity::weight_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Common::Data
