// The field lists of DebugModule's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "DebugModule/CheatPanel.h"

namespace TW::RH::Project::Scripts::Debug {

const Json::Fields<PageSettings>& PageSettings::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<PageSettings>(Field("page", &PageSettings::page), Field("toggle", &PageSettings::toggle));
  return fields;
}

const Json::Fields<CheatPanelSettings>& CheatPanelSettings::JsonFields() {
  using namespace Json;
  using S = CheatPanelSettings;
  static const auto fields = MakeFields<S>(
      Field("pages", &S::pages), Field("experience", &S::experience),
      Field("softCurrencyValue", &S::softCurrencyValue), Field("allCurrencyValue", &S::allCurrencyValue),
      Field("statLabels", &S::statLabels), Field("consolePivot", &S::consolePivot));
  return fields;
}

}  // namespace TW::RH::Project::Scripts::Debug
