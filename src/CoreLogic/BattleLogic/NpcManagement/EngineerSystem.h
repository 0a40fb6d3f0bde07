// The engineer's ability offer: one ability from the engineer's weighted list, offered at most once
// per session, when his camp service allows it after a normal stage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/Abilities/ApplyAbilitySystem.h"
#include "CoreLogic/BattleLogic/Abilities/RandomAbilityProvider.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"

namespace TW::RH::CoreLogic::BattleLogic {
class EngineerManager;
}

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

class EngineerSystem final
    : public Abilities::ApplyAbilitySystem<EngineerSystemState, Abilities::RandomAbilityProvider> {
 public:
  // `engineer` may be none (he then never comes); else it must outlive the system.
  EngineerSystem(std::shared_ptr<EngineerSystemState> state, Abilities::RandomAbilityProvider provider,
                 Abilities::IAbilityApplier& applier, EngineerManager* engineer)
      : ApplyAbilitySystem(std::move(state), std::move(provider), applier), engineer_(engineer) {}

  [[nodiscard]] bool CanGenerate() const override { return true; }
  [[nodiscard]] int32_t GenerateCount() const override { return 1; }

  // False once he was decided or offered in the session, without a draw. Otherwise one draw from
  // `random` decides, with his camp service's rules for stage 0, the level and the chapter.
  [[nodiscard]] bool TryToOffer(TW::RH::Common::SystemRandom& random, const std::string& levelId,
                                const std::string& chapterId) const;
  // He was sent: one visit of the day fewer, and never again in the session.
  void OnOffered();

 private:
  EngineerManager* engineer_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
