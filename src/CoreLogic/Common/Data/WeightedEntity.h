// A definitions row with an id and a weight (JSON keys "id" and "weight").
#pragma once

#include <string>
#include <utility>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Common/IWeighted.h"

namespace TW::RH::CoreLogic::Common::Data {

class WeightedEntity : public Entity, public IWeighted {
 public:
  WeightedEntity() = default;
  WeightedEntity(std::string id, float weight) : Entity(std::move(id)), weight_(weight) {}

  [[nodiscard]] float Weight() const override { return weight_; }

  float weight_ = 0.0f;

  // Keys: CoreLogic/Common/CommonFields.cpp
  static const Json::Fields<WeightedEntity>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Common::Data
