// A timed active effect with its id and named parameters.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/IEntity.h"
#include "CoreLogic/Common/Data/ParameteredData.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

struct ActiveEffectData : Common::Data::ParameteredData, Common::Data::IEntity {
  [[nodiscard]] const std::string& ID() const override { return id_; }
  [[nodiscard]] std::string_view TypeName() const override { return "ActiveEffectData"; }

  std::string id_;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<ActiveEffectData>(Common::Data::ParameteredData::JsonFields(),
                                                        Field("id", &ActiveEffectData::id_));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
