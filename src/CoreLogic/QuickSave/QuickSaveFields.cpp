// The field lists of QuickSave's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"

namespace TW::RH::CoreLogic::QuickSave {

const Json::Fields<QuickSaveManagerState>& QuickSaveManagerState::JsonFields() {
  static const auto fields =
      Json::MakeFields<QuickSaveManagerState>(Json::Field("SavedData", &QuickSaveManagerState::SavedData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::QuickSave
