// The field lists of StageColor's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/StageColor/Data/StageColorData.h"

namespace TW::RH::CoreLogic::StageColor::Data {

const Json::Fields<StageColorData>& StageColorData::JsonFields() {
  using namespace Json;
  using S = StageColorData;
  static const auto fields =
      Extend<S>(Entity::JsonFields(), Field("floor_color", &S::_floorColor),
                Field("grass_color", &S::_grassColor), Field("lights_color", &S::_lightsColor),
                Field("fog_color", &S::_fogColor), Field("props_color", &S::_propsColor));
  return fields;
}

}  // namespace TW::RH::CoreLogic::StageColor::Data
