// The field lists of Characters's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Characters/Data/ProgressionData.h"
#include "CoreLogic/Characters/ProgressionState.h"

namespace TW::RH::CoreLogic::Characters::Data {

// The table is a function-local static, built on the first call and shared by later ones, so the
// returned reference stays valid.
const Json::Fields<ProgressionStep>& ProgressionStep::JsonFields() {
  using namespace Json;
  // The key is `_value`, with the underscore, although the member is `Value`; changing the string
  // would stop existing JSON from matching.
  static const auto fields = MakeFields<ProgressionStep>(Field("_value", &ProgressionStep::Value));
  return fields;
}

const Json::Fields<ProgressionData>& ProgressionData::JsonFields() {
  using namespace Json;
  // This lists the steps as they are and does not order them; the ascending order comes from
  // `AfterJsonRead`.
  static const auto fields = MakeFields<ProgressionData>(Field("steps", &ProgressionData::steps_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Characters::Data

namespace TW::RH::CoreLogic::Characters {

const Json::Fields<ProgressionState>& ProgressionState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ProgressionState>(Field("experience", &ProgressionState::experience),
                                                          Field("level", &ProgressionState::level));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Characters
