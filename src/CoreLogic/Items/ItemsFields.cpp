// The field lists of Items's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Items/DefaultInventoryManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Items/RandomItemsData.h"

namespace TW::RH::CoreLogic::Items {

const Json::Fields<DefaultInventoryState>& DefaultInventoryState::JsonFields() {
  using namespace Json;
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // quoted key is what saves hold: renaming the member is harmless, but changing the string would
  // stop older saves from matching.
  static const auto fields = MakeFields<DefaultInventoryState>(
      Field("DefaultItemsIssues", &DefaultInventoryState::DefaultItemsIssues));
  return fields;
}

const Json::Fields<FreeResurrectionState>& FreeResurrectionState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<FreeResurrectionState>(
      Field("FreeResurrectionAmount", &FreeResurrectionState::FreeResurrectionAmount));
  return fields;
}

const Json::Fields<RandomItemsData>& RandomItemsData::JsonFields() {
  using namespace Json;
  using R = RandomItemsData;
  // Extend puts the entity's own fields ahead of the ones listed here, so the shared keys are
  // declared in one place.
  static const auto fields =
      Extend<R>(Common::Data::Entity::JsonFields(), Field("icon", &R::icon_),
                Field("background", &R::background_), Field("frame", &R::frame_), Field("items", &R::items_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Items

namespace TW::RH::CoreLogic::Items {

const Json::Fields<MaterialData>& MaterialData::JsonFields() {
  using namespace Json;
  using M = MaterialData;
  // The target is read and written as the number of its enumerator, so renumbering EquipmentType
  // would change the meaning of existing data without any error here.
  static const auto fields = Extend<M>(Common::Data::Entity::JsonFields(), Field("name", &M::name_),
                                       Field("description", &M::description_), Field("icon", &M::icon_),
                                       Field("target", &M::Target, EnumByNumber<Equipment::EquipmentType>()));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Items
