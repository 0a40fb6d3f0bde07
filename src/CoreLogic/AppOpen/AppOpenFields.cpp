// The field lists of AppOpen's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/AppOpen/Data/AppOpenDataContainer.h"

namespace TW::RH::CoreLogic::AppOpen {

// These keys are also those of the saved state, so a renamed key no longer matches saves already
// written.
const Json::Fields<AppOpenManagerState>& AppOpenManagerState::JsonFields() {
  using namespace Json;
  using S = AppOpenManagerState;
  // Built once, on the first call, even when threads race for it; it lives until the program ends,
  // so the returned reference stays valid.
  static const auto fields = MakeFields<S>(Field("LastDayLoadingAppShowed", &S::LastDayLoadingAppShowed),
                                           Field("EntersCountByDay", &S::EntersCountByDay));
  return fields;
}

}  // namespace TW::RH::CoreLogic::AppOpen

namespace TW::RH::CoreLogic::AppOpen::Data {

const Json::Fields<AppOpenLoadingData>& AppOpenLoadingData::JsonFields() {
  using namespace Json;
  using D = AppOpenLoadingData;
  static const auto fields = MakeFields<D>(Field("Cooldown", &D::Cooldown),
                                           Field("ShowAfterReEntryForTheDay", &D::ShowAfterReEntryForTheDay),
                                           Field("IsActive", &D::IsActive));
  return fields;
}

const Json::Fields<AppOpenReopenData>& AppOpenReopenData::JsonFields() {
  using namespace Json;
  using D = AppOpenReopenData;
  // Shares the key `Cooldown` with the loading rules without a clash, since each record is read
  // from its own nested object. This one runs from the pause, not from the last advert.
  static const auto fields = MakeFields<D>(Field("Cooldown", &D::Cooldown),
                                           Field("ReOpenCountBeforeShowing", &D::ReOpenCountBeforeShowing),
                                           Field("IsActive", &D::IsActive));
  return fields;
}

const Json::Fields<AppOpenDataContainer>& AppOpenDataContainer::JsonFields() {
  using namespace Json;
  using C = AppOpenDataContainer;
  // These two keys start in lower case, unlike their members and the keys inside them; the text
  // given here is what the JSON must contain.
  static const auto fields =
      MakeFields<C>(Field("loadingData", &C::LoadingData), Field("reOpenData", &C::ReOpenData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::AppOpen::Data
