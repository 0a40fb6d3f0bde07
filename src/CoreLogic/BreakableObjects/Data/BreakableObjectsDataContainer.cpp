/*
 * Turns the rows read from JSON into the lookup by kind, frees them, then checks the finished
 * container.
 */
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"

namespace TW::RH::CoreLogic::BreakableObjects::Data {

void BreakableObjectsDataContainer::AfterJsonRead() {
  ItemsDataMap = Defaults::Data::BuildById(itemsDataMap_, "itemsDataMap");
  itemsDataMap_.reset();
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::BreakableObjects::Data
