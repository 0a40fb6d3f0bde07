// The field lists of LocationMap's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/LocationMap/ChapterMapData.h"
#include "ScenicLogic/LocationMap/LocationMap.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/LocationMap/Markers/DungeonMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/GateMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/MercenaryMapMarker.h"

namespace TW::RH::ScenicLogic::LocationMap {

// Builds the list on the first call and returns the same object on later ones; the other
// JsonFields methods here follow the same pattern. C++ runs the initialisation of a local static
// once even when several threads arrive together, so callers need no lock and may keep the
// reference.
const Json::Fields<LocationMapRoom>& LocationMapRoom::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LocationMapRoom>(Field("_openByGate", &LocationMapRoom::openByGate),
                                                         Field("_gateId", &LocationMapRoom::gateId));
  return fields;
}

const Json::Fields<ChapterMapData>& ChapterMapData::JsonFields() {
  using namespace Json;
  using C = ChapterMapData;
  // Each entry ties a key to a member through a pointer, so a renamed member needs only its
  // pointer changed here, while a changed key no longer matches JSON stored under the old one.
  static const auto fields =
      MakeFields<C>(Field("_chapterName", &C::chapterName_), Field("_leftCorner", &C::leftCorner_),
                    Field("_rightCorner", &C::rightCorner_), Field("_rooms", &C::rooms_));
  return fields;
}

const Json::Fields<LocationMap>& LocationMap::JsonFields() {
  using Engine::Ui::Quietly;
  using Engine::Ui::TemplateField;
  // Starts from the widget's own list, so the map's record carries the base widget's keys along
  // with its mask.
  static const auto fields = Json::Extend<LocationMap>(
      Engine::Ui::Widget::JsonFields(), Quietly(TemplateField("_mapMask", &LocationMap::mapMask_)));
  return fields;
}

const Json::Fields<LocationMapController>& LocationMapController::JsonFields() {
  using namespace Json;
  using C = LocationMapController;
  static const auto fields =
      MakeFields<C>(Field("_cameraTransform", &C::cameraTransform_), Field("_mapCamera", &C::mapCamera_),
                    Field("_raycastCamera", &C::raycastCamera_), Field("_groundTexture", &C::groundTexture_),
                    Field("_heroMarker", &C::heroMarker_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::LocationMap

namespace TW::RH::ScenicLogic::LocationMap::Markers {

// As a static member it may take pointers to the private handles. dungeons_ has no entry because
// InjectServices supplies it, not JSON.
const Json::Fields<DungeonMapMarker>& DungeonMapMarker::JsonFields() {
  using namespace Json;
  using M = DungeonMapMarker;
  // Extending the glowing marker's list brings in its whole chain: five keys from
  // LocationMapMarker, one for the glow and three here make nine. The base list is built inside
  // this first call, so the order in which the lists are first asked for does not matter.
  static const auto fields =
      Extend<M>(GlowLocationMapMarker::JsonFields(), Field("_dungeonPlace", &M::dungeonPlace_),
                Field("_teleportPlace", &M::teleportPlace_), Field("_teleportButton", &M::teleportButton_));
  return fields;
}

const Json::Fields<GateMapMarker>& GateMapMarker::JsonFields() {
  using namespace Json;
  using M = GateMapMarker;
  // Two keys on top of the six that glowing markers share; battle_ is a service and stays out.
  static const auto fields = Extend<M>(GlowLocationMapMarker::JsonFields(), Field("_gate", &M::gate_),
                                       Field("_requireLevelText", &M::requireLevelText_));
  return fields;
}

const Json::Fields<HubMapMarker>& HubMapMarker::JsonFields() {
  using namespace Json;
  using M = HubMapMarker;
  // Extends the plain marker's list, matching the class's base, so "_glowEffect" is not among the
  // hub's seven keys.
  static const auto fields =
      Extend<M>(LocationMapMarker::JsonFields(), Field("_teleportTransform", &M::teleportTransform_),
                Field("_teleportButton", &M::teleportButton_));
  return fields;
}

const Json::Fields<LocationMapMarker>& LocationMapMarker::JsonFields() {
  using namespace Json;
  using M = LocationMapMarker;
  // The root of the marker lists: a key added here reaches the other marker types through Extend.
  // Services, the running press tween and the signal connections are runtime state and are left
  // out.
  static const auto fields =
      MakeFields<M>(Field("_requiredToShowGate", &M::requiredToShowGate_),
                    Field("_spriteRenderer", &M::spriteRenderer_), Field("_transform", &M::transform_),
                    Field("_finalScale", &M::finalScale_), Field("_scaleDuration", &M::scaleDuration_));
  return fields;
}

const Json::Fields<GlowLocationMapMarker>& GlowLocationMapMarker::JsonFields() {
  using namespace Json;
  // The dungeon, gate and mercenary lists all extend this one, so the glow's key is written once.
  static const auto fields = Extend<GlowLocationMapMarker>(
      LocationMapMarker::JsonFields(), Field("_glowEffect", &GlowLocationMapMarker::glowEffect_));
  return fields;
}

const Json::Fields<MercenaryMapMarker>& MercenaryMapMarker::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<MercenaryMapMarker>(GlowLocationMapMarker::JsonFields(),
                                                        Field("_mercenary", &MercenaryMapMarker::mercenary_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
