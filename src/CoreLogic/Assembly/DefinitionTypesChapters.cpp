/*
 * Supplies the two chapter entries, which Definitions::Registry appends after the nine meta and
 * five world ones, at positions 14 and 15 counted from zero.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/Chapters/ChaptersCommonData.h"
#include "CoreLogic/Chapters/ChaptersData.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

Entries ChapterTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<Chapters::ChaptersCommonData>(),
      Registry::EntryOf<Chapters::ChaptersData>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
