/*
 * Supplies the entries for recurring events and the festival; Definitions::Registry appends them
 * sixth, after the goal list, so they take positions 21 and 22 counted from zero.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/Festivals/Data/FestivalDataContainer.h"
#include "CoreLogic/RecurringInGameEvents/Data/RecurringEventsDataContainer.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

Entries EventTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<RecurringInGameEvents::Data::RecurringEventsDataContainer>(),
      Registry::EntryOf<Festivals::Data::FestivalDataContainer>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
