/*
 * Turns a monster row's drop cells into loot records, refusing the row at the first malformed
 * cell.
 */
#include "CoreLogic/Chapters/MonsterStageData.h"

#include <fmt/format.h>

#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Chapters {

void MonsterStageData::AfterJsonRead() {
  // Emptied first, so reading into the same object again keeps no drop from the earlier read.
  dropLoot_.clear();
  for (const auto& [lootId, cell] : DropLootCells) {
    try {
      dropLoot_.insert_or_assign(lootId, Loot::LootInfo::Parse(cell));
    } catch (const Loot::LootFormatError& error) {
      const std::string message = fmt::format("monster \"{0}\", drop \"{1}\": {2}", ID, lootId, error.what());
      Debug::LogError(message);
      throw Json::JsonReadError(message);
    }
  }
}

}  // namespace TW::RH::CoreLogic::Chapters
