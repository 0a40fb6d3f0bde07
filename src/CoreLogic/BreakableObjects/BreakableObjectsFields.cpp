// The field lists of BreakableObjects's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/BreakableObjects/BreakableObjectsState.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"

namespace TW::RH::CoreLogic::BreakableObjects {

// The list is built on the first call and then shared, so the returned reference stays good until
// the program ends.
const Json::Fields<BreakableObjectState>& BreakableObjectState::JsonFields() {
  using namespace Json;
  using S = BreakableObjectState;
  // These strings are the format of the saved records: a member may be renamed freely, but a
  // changed key no longer matches records already written.
  static const auto fields = MakeFields<S>(Field("ItemId", &S::ItemId), Field("IsActive", &S::IsActive),
                                           Field("LastBreakTime", &S::LastBreakTime));
  return fields;
}

const Json::Fields<BreakableObjectsState>& BreakableObjectsState::JsonFields() {
  using namespace Json;
  // One key holds the whole map, with each record nested under its object id.
  static const auto fields =
      MakeFields<BreakableObjectsState>(Field("ObjectsStates", &BreakableObjectsState::ObjectsStates));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BreakableObjects

namespace TW::RH::CoreLogic::BreakableObjects::Data {

const Json::Fields<BreakableObjectsData>& BreakableObjectsData::JsonFields() {
  using namespace Json;
  using D = BreakableObjectsData;
  // Extend puts the entity's own fields in the same list, so the base part of a row is read too.
  // The key "expierence" must match the definitions letter for letter, as spelled here.
  static const auto fields = Extend<D>(
      CoreLogic::Common::Data::Entity::JsonFields(), Field("expierence", &D::expierence),
      Field("gold", &D::gold), Field("crystals", &D::crystals), Field("souls", &D::souls),
      Field("amethysts", &D::amethysts), Field("dropLoot", &D::dropLoot), Field("coolDown", &D::coolDown));
  return fields;
}

const Json::Fields<BreakableObjectsDataContainer>& BreakableObjectsDataContainer::JsonFields() {
  using namespace Json;
  using C = BreakableObjectsDataContainer;
  // The key has no trailing underscore although the member does.
  static const auto fields = MakeFields<C>(Field("itemsDataMap", &C::itemsDataMap_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BreakableObjects::Data
