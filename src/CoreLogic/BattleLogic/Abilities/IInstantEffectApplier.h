// The side of an ability effect that grants a timed effect at once (the instant effect applier): which
// timed effect it grants. The enemy factory applies it to every living enemy when the ability is taken.
#pragma once

#include <string>

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

class IInstantEffectApplier {
 public:
  virtual ~IInstantEffectApplier() = default;
  // The id of the timed effect granted.
  [[nodiscard]] virtual const std::string& ActiveEffectKind() const = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
