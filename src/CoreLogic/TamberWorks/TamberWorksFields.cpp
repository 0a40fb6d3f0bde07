// The field lists of TamberWorks's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/TamberWorks/TutorialDefinition.h"

namespace TamberWorks {

const TW::RH::Common::Json::Fields<TutorialStepLocksData>& TutorialStepLocksData::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<TutorialStepLocksData>(
      Field("id", &TutorialStepLocksData::Id), Field("is_locked", &TutorialStepLocksData::IsLocked));
  return fields;
}

const TW::RH::Common::Json::Fields<TutorialDefinition>& TutorialDefinition::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<TutorialDefinition>(Field("stepLocksData", &TutorialDefinition::rows_));
  return fields;
}

}  // namespace TamberWorks
