// The field lists of QuickSave's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"

namespace TW::RH::CoreLogic::QuickSave {

const TW::RH::Common::Json::Fields<QuickSaveManagerState>& QuickSaveManagerState::JsonFields() {
  static const auto fields = TW::RH::Common::Json::MakeFields<QuickSaveManagerState>(
      TW::RH::Common::Json::Field("SavedData", &QuickSaveManagerState::SavedData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::QuickSave
