// The abilities of the battle as the definitions describe them: an ability row ("commonAbilities"), its
// effect rows ("effects", matched by "ability_id"), and the ability built from the two.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Common/Data/ParameteredData.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

struct AbilityCommonData : Common::Data::Entity {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<AbilityCommonData>(Common::Data::Entity::JsonFields());
    return fields;
  }
};

struct AbilityEffectData : Common::Data::ParameteredData {
  [[nodiscard]] std::string_view TypeName() const override { return "AbilityEffectData"; }

  // The id of the ability the effect belongs to.
  std::string AbilityId;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<AbilityEffectData>(Common::Data::ParameteredData::JsonFields(),
                                                         Field("ability_id", &AbilityEffectData::AbilityId));
    return fields;
  }
};

// One ability: its row and its effect rows in document order (shared with the effects table).
class AbilityData {
 public:
  AbilityData(std::shared_ptr<const AbilityCommonData> data,
              std::vector<std::shared_ptr<const AbilityEffectData>> effects)
      : data_(std::move(data)), effects_(std::move(effects)) {}

  [[nodiscard]] const AbilityCommonData& Data() const { return *data_; }
  [[nodiscard]] const std::vector<std::shared_ptr<const AbilityEffectData>>& Effects() const {
    return effects_;
  }

 private:
  std::shared_ptr<const AbilityCommonData> data_;
  std::vector<std::shared_ptr<const AbilityEffectData>> effects_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
