// A row of the stage colour table (sheet "Stage_Color"): the colours of one stage's floor, grass, lights,
// fog and props, as colour texts.
#pragma once

#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::StageColor::Data {

class StageColorData : public Common::Data::Entity {
 public:
  std::string _floorColor;
  std::string _grassColor;
  std::string _lightsColor;
  std::string _fogColor;
  std::string _propsColor;

  // Keys: CoreLogic/StageColor/StageColorFields.cpp
  static const Json::Fields<StageColorData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::StageColor::Data
