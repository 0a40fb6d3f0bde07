/*
 * Decides whether the engineer comes and records that he did, both in the session state and with
 * his camp service.
 */
#include "CoreLogic/BattleLogic/NpcManagement/EngineerSystem.h"

#include "CoreLogic/BattleLogic/EngineerManager.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

bool EngineerSystem::TryToOffer(TW::RH::Common::SystemRandom& random, const std::string& levelId,
                                const std::string& chapterId) const {
  if (state_->IsApplied || state_->IsOffered || !engineer_) return false;
  // Drawn after the early return, so a session that can have no offer leaves the random sequence
  // untouched.
  const double draw = random.NextDouble();
  return engineer_->IsOfferAvailable(0, levelId, chapterId, draw);
}

void EngineerSystem::OnOffered() {
  if (engineer_) engineer_->OnOffered();
  state_->IsOffered = true;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
