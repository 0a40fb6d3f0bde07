// A row of the stage colour table (sheet "Stage_Color"): the colours of one stage's floor, grass, lights,
// fog and props, as colour texts.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::StageColor::Data {

class StageColorData : public Common::Data::Entity {
 public:
  std::string _floorColor;
  std::string _grassColor;
  std::string _lightsColor;
  std::string _fogColor;
  std::string _propsColor;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = StageColorData;
    static const auto fields =
        Extend<S>(Entity::JsonFields(), Field("floor_color", &S::_floorColor),
                  Field("grass_color", &S::_grassColor), Field("lights_color", &S::_lightsColor),
                  Field("fog_color", &S::_fogColor), Field("props_color", &S::_propsColor));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::StageColor::Data
