// The field lists of RecurringEvents's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/RecurringEvents/RecurringEventsNPC.h"

namespace TW::RH::ScenicLogic::Battle::RecurringEvents {

const Json::Fields<RecurringEventsNPC>& RecurringEventsNPC::JsonFields() {
  using namespace Json;
  using N = RecurringEventsNPC;
  static const auto fields = MakeFields<N>(Field("_warningSceneNode", &N::_warningSceneNode));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::RecurringEvents
