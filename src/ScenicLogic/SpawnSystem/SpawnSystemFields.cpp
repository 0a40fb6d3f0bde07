// The field lists of SpawnSystem's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/SpawnSystem/EnemyRespawnTimer.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnState.h"
#include "ScenicLogic/SpawnSystem/LevelSpawnGroup.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

// The list is a function-local static: it is built on the first call, once even if threads race
// for it, and the returned reference stays valid until the program's statics are destroyed.
const Json::Fields<EnemyRespawnTimer>& EnemyRespawnTimer::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<EnemyRespawnTimer>(Field("respawnTimerText", &EnemyRespawnTimer::respawnTimerText_),
                                    Field("respawnMapTimerText", &EnemyRespawnTimer::respawnMapTimerText_));
  return fields;
}

// ProgressiveEnemySpawnPoint's list starts from this one, so a key added or renamed here changes
// the JSON of both kinds of point.
const Json::Fields<EnemySpawnPoint>& EnemySpawnPoint::JsonFields() {
  using namespace Json;
  using P = EnemySpawnPoint;
  static const auto fields = MakeFields<P>(
      Field("id", &P::id_), Field("respawnTimeInSec", &P::respawnTimeInSec_),
      Field("isSaveRespawnState", &P::isSaveRespawnState_),
      Field("enemyRespawnTimer", &P::enemyRespawnTimer_), Field("singleSpawn", &P::singleSpawn_));
  return fields;
}

const Json::Fields<ProgressiveEnemySpawnPoint::EnemyStageData>&
ProgressiveEnemySpawnPoint::EnemyStageData::JsonFields() {
  using namespace Json;
  // Describes one entry of a progressive point's `stages`. Its two keys are spelled like the
  // point's own "id" and "respawnTimeInSec" but fill the entry's members.
  static const auto fields = MakeFields<EnemyStageData>(
      Field("id", &EnemyStageData::Id), Field("respawnTimeInSec", &EnemyStageData::RespawnTimeInSec));
  return fields;
}

const Json::Fields<ProgressiveEnemySpawnPoint>& ProgressiveEnemySpawnPoint::JsonFields() {
  using namespace Json;
  using P = ProgressiveEnemySpawnPoint;
  // Calling the base list's function, rather than reading a global, makes sure that list is built
  // before it is extended, whatever order the program's statics are set up in.
  static const auto fields = Extend<P>(EnemySpawnPoint::JsonFields(), Field("stages", &P::stages_),
                                       Field("adjustToPlayerLevel", &P::adjustToPlayerLevel_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem

namespace TW::RH {

const TW::RH::Common::Json::Fields<EnemySpawnState>& EnemySpawnState::JsonFields() {
  using namespace TW::RH::Common::Json;
  // These keys begin with capitals, unlike those of the components above. The strings are the
  // stored form, so renaming a C++ member is free, while changing a string stops existing JSON
  // from matching.
  static const auto fields =
      MakeFields<EnemySpawnState>(Field("EnemyDeathState", &EnemySpawnState::EnemyDeathState),
                                  Field("EnemyLevels", &EnemySpawnState::EnemyLevels),
                                  Field("SingleSpawn", &EnemySpawnState::SingleSpawn));
  return fields;
}

}  // namespace TW::RH

namespace TW::RH::ScenicLogic::SpawnSystem {

const Json::Fields<LevelSpawnGroup>& LevelSpawnGroup::JsonFields() {
  using namespace Json;
  // Extends the base with no field of its own: the group reads and writes just the keys of
  // LevelObjectGroup, through a list typed for LevelSpawnGroup.
  static const auto fields = Extend<LevelSpawnGroup>(LevelObjectGroup::JsonFields());
  return fields;
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem
