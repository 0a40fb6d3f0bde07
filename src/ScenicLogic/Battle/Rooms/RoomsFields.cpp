// The field lists of Rooms's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"

namespace TW::RH::ScenicLogic::Battle::Rooms {

const Json::Fields<Room>& Room::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<Room>(Field("playerLevel", &Room::playerLevel),
                       Field("hideAndSeekRoomDependencies", &Room::hideAndSeekRoomDependencies));
  return fields;
}

const Json::Fields<Rooms>& Rooms::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<Rooms>(Field("rooms", &Rooms::rooms_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Rooms
