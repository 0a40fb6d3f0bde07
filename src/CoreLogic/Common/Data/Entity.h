// The base of definitions rows with an id (JSON key "id").
#pragma once

#include <string>
#include <utility>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/IEntity.h"

namespace TW::RH::CoreLogic::Common::Data {

class Entity : public IEntity {
 public:
  Entity() = default;
  explicit Entity(std::string id) : id_(std::move(id)) {}

  [[nodiscard]] const std::string& ID() const override { return id_; }

  std::string id_;

  // Keys: CoreLogic/Common/CommonFields.cpp
  static const Json::Fields<Entity>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Common::Data
