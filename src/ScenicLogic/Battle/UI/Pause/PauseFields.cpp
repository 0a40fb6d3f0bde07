// The field lists of Pause's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/Pause/PauseButton.h"

namespace TW::RH::ScenicLogic::Battle::UI::Pause {

const Json::Fields<PauseButton>& PauseButton::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<PauseButton>(Field("button", &PauseButton::buttonPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Pause
