// The registry of the definitions document joins the eight lists of definition types here, where every
// feature's records are seen, so that the document's reader in Common sees none of them.
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/Common/Definitions.h"

namespace TW::RH::CoreLogic::Common {

const Json::TypeRegistry<Defaults::Data::IDefinition>& Definitions::Registry() {
  static const auto registry = [] {
    DefinitionTypes::Entries entries;
    for (auto part :
         {&DefinitionTypes::MetaTypes, &DefinitionTypes::WorldTypes, &DefinitionTypes::ChapterTypes,
          &DefinitionTypes::SideModeTypes, &DefinitionTypes::GoalTypes, &DefinitionTypes::EventTypes,
          &DefinitionTypes::ProgressionTypes, &DefinitionTypes::HeroTypes}) {
      auto more = part();
      entries.insert(entries.end(), more.begin(), more.end());
    }
    return Json::TypeRegistry<Defaults::Data::IDefinition>::Of(std::move(entries));
  }();
  return registry;
}

}  // namespace TW::RH::CoreLogic::Common
