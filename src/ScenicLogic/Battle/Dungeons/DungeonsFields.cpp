// The field lists of Dungeons's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"
#include "ScenicLogic/Battle/Dungeons/DungeonExitTrigger.h"
#include "ScenicLogic/Battle/Dungeons/DungeonLogic/BossDungeon.h"
#include "ScenicLogic/Battle/Dungeons/DungeonRespawnTimer.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

// The list is built on the first call and shared by all later ones, so returning a reference is
// fine. Being a static member, the function may name the private fields.
const Json::Fields<Dungeon>& Dungeon::JsonFields() {
  using namespace Json;
  // The strings are the keys in the content and the pointers say where the values go. A member can
  // be renamed freely, but a changed string no longer matches existing data.
  static const auto fields = MakeFields<Dungeon>(Field("_gate", &Dungeon::gate_),
                                                 Field("_playerSpawnPoint", &Dungeon::playerSpawnPoint_),
                                                 Field("_enemiesPoints", &Dungeon::enemiesPoints_));
  return fields;
}

const Json::Fields<DungeonExitTrigger>& DungeonExitTrigger::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<DungeonExitTrigger>(Field("_dungeon", &DungeonExitTrigger::dungeon_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons

namespace TW::RH::ScenicLogic::Battle::Dungeons::DungeonLogic {

const Json::Fields<BossDungeon>& BossDungeon::JsonFields() {
  using namespace Json;
  // Starts from the base list, giving _gate, _playerSpawnPoint, _enemiesPoints and then boss. A
  // field added to Dungeon is thus picked up here without a change.
  static const auto fields = Extend<BossDungeon>(Dungeon::JsonFields(), Field("boss", &BossDungeon::boss_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons::DungeonLogic

namespace TW::RH::ScenicLogic::Battle::Dungeons {

const Json::Fields<DungeonRespawnTimer>& DungeonRespawnTimer::JsonFields() {
  using namespace Json;
  using T = DungeonRespawnTimer;
  // The second key has no leading underscore, unlike the first; each must stay spelled as the
  // content has it.
  static const auto fields = MakeFields<T>(Field("_timerText", &T::timerText_),
                                           Field("prefixLocalizationKey", &T::prefixLocalizationKey));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
