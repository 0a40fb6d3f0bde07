// A timed active effect as the definitions describe it: its id, the kind of class it builds and the
// kind's named parameters.
#pragma once

#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectKind.h"
#include "CoreLogic/Common/Data/IEntity.h"
#include "CoreLogic/Common/Data/ParameteredData.h"
#include "CoreLogic/IBuildable.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

struct ActiveEffectData : Common::Data::ParameteredData,
                          Common::Data::IEntity,
                          IBuildableInstanceData<ActiveEffectKind> {
  [[nodiscard]] const std::string& ID() const override { return id_; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return kind_; }
  [[nodiscard]] std::string_view TypeName() const override { return "ActiveEffectData"; }

  std::string id_;
  ActiveEffectKind kind_ = ActiveEffectKind::Fire;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<ActiveEffectData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
