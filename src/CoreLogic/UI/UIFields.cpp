// The field lists of UI's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"
#include "CoreLogic/UI/UrlData.h"

namespace TW::RH::CoreLogic::UI {

const Json::Fields<UnlockUIButtonsData>& UnlockUIButtonsData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<UnlockUIButtonsData>(
      Field("Key", &UnlockUIButtonsData::Key), Field("LevelToUnlock", &UnlockUIButtonsData::LevelToUnlock));
  return fields;
}

const Json::Fields<UrlData>& UrlData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<UrlData>(Field("Key", &UrlData::Key), Field("Value", &UrlData::Value));
  return fields;
}

}  // namespace TW::RH::CoreLogic::UI
