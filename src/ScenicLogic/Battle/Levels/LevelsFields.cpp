// The field lists of Levels's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Levels/BlockGroup.h"
#include "ScenicLogic/Battle/Levels/Frame/FrameScaler.h"
#include "ScenicLogic/Battle/Levels/LevelObjectGroup.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawnPoints.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Levels/StageLoader.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

// A static member, as are the other lists here, which is what lets several of them point at
// private fields.
const Json::Fields<BlockGroup>& BlockGroup::JsonFields() {
  using namespace Json;
  // Built on the first call and kept for the program's life, so the returned reference stays valid
  // and later calls cost no rebuilding.
  static const auto fields = MakeFields<BlockGroup>(
      Field("cellTemplate", &BlockGroup::cellTemplate), Field("cells", &BlockGroup::cells),
      Field("area", &BlockGroup::area), Field("margin", &BlockGroup::margin));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels

namespace TW::RH::ScenicLogic::Battle::Levels::Frame {

// The keys carry a leading underscore while the members carry a trailing one. The key strings are
// what the content is matched by, so a member can be renamed freely but a key cannot.
const Json::Fields<FrameScalerFog>& FrameScalerFog::JsonFields() {
  using namespace Json;
  using F = FrameScalerFog;
  // Position and scale are separate triples; each length needs its value in both, and a scale left
  // out keeps the default 1.
  static const auto fields =
      MakeFields<F>(Field("_longPosition", &F::longPosition_), Field("_mediumPosition", &F::mediumPosition_),
                    Field("_shortPosition", &F::shortPosition_), Field("_longScale", &F::longScale_),
                    Field("_mediumScale", &F::mediumScale_), Field("_shortScale", &F::shortScale_));
  return fields;
}

// Uses the same three position keys as the fog, but here the numbers are rows along world z, not
// local units.
const Json::Fields<FrameScalerPosition>& FrameScalerPosition::JsonFields() {
  using namespace Json;
  using F = FrameScalerPosition;
  static const auto fields =
      MakeFields<F>(Field("_longPosition", &F::longPosition_), Field("_mediumPosition", &F::mediumPosition_),
                    Field("_shortPosition", &F::shortPosition_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels::Frame

namespace TW::RH::ScenicLogic::Battle::Levels {

// Only the level id is authored; the battle manager comes from InjectServices and has no key.
const Json::Fields<LevelObjectGroup>& LevelObjectGroup::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LevelObjectGroup>(Field("levelId", &LevelObjectGroup::levelId_));
  return fields;
}

const Json::Fields<PlayerSpawnPoints>& PlayerSpawnPoints::JsonFields() {
  using namespace Json;
  using P = PlayerSpawnPoints;
  // Each point is listed under two keys that lead to the same member, so scene data with either
  // spelling fills the same handle. Dropping the underscored pair would leave the points of older
  // scenes empty, and GetPlayerSpawnPosition would then answer with the origin.
  static const auto fields = MakeFields<P>(Field("startPlayerSpawnPoint", &P::startPlayerSpawnPoint),
                                           Field("playerSpawnPoint", &P::playerSpawnPoint),
                                           Field("_startPlayerSpawnPoint", &P::startPlayerSpawnPoint),
                                           Field("_playerSpawnPoint", &P::playerSpawnPoint));
  return fields;
}

const Json::Fields<PlayerSpawner>& PlayerSpawner::JsonFields() {
  using namespace Json;
  using P = PlayerSpawner;
  // Covers the authored settings of the entrance. The hero, the markers, the mover and the camera
  // sizer are set while the game runs and so are not listed.
  static const auto fields = MakeFields<P>(
      Field("totalTime", &P::totalTime_), Field("cameraTime", &P::cameraTime_),
      Field("mainCamera", &P::mainCamera_), Field("cameraSizePercents", &P::cameraSizePercents_),
      Field("offset", &P::offset_), Field("offsetGate", &P::offsetGate_), Field("dropFx", &P::dropFx_));
  return fields;
}

const Json::Fields<StageLoader>& StageLoader::JsonFields() {
  using namespace Json;
  // The keys have no underscore here, unlike those of the frame scalers, although the members are
  // private too.
  static const auto fields =
      MakeFields<StageLoader>(Field("playerSpawner", &StageLoader::playerSpawner_),
                              Field("projectileManager", &StageLoader::projectileManager_),
                              Field("petBattleController", &StageLoader::petBattleController_),
                              Field("npcMetaController", &StageLoader::npcMetaController_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels
