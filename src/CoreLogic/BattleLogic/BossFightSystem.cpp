/*
 * Turns stage loads and completions into a verdict on whether the hero was hurt. Loading a stage
 * notes the hero's health and listens until it first falls below that mark. Completing a mini-boss
 * stage hands the verdict to the NPC control as the character to offer, so loading must come
 * first: completion reads what it recorded.
 */
#include "CoreLogic/BattleLogic/BossFightSystem.h"

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic {

using Chapters::StageType;
using NpcManagement::NpcType;

void BossFightSystem::OnStageLoaded(const BattleStageData& stage, bool isCompleted,
                                    const std::optional<std::string>& npcType) {
  const StageType type = stage.StageData.StageType;
  isMiniBoss_ = type == StageType::MiniBoss;
  if (isMiniBoss_ && isCompleted) {
    BossFightStart.Emit(false);
    if (npcType) {
      if (const auto saved = TW::RH::Common::EnumFromString<NpcType>(*npcType))
        playerGotDamaged_ = *saved == NpcType::FortuneTeller;
    }
    return;
  }
  playerGotDamaged_ = false;
  healthWatch_.Disconnect();
  if (health_) {
    startFightHealth_ = health_->Health();
    // Once hurt, the fight stays a hurt one: later heals do not clear it.
    healthWatch_ = health_->HPChanged().Connect([this] {
      // Compared with the health at the stage's start: from 80, a heal to 100 and a drop back to
      // 80 leave the flag clear, while 79 sets it.
      if (health_->Health() >= startFightHealth_) return;
      playerGotDamaged_ = true;
      healthWatch_.Disconnect();
    });
  }
  BossFightStart.Emit(type == StageType::MiniBoss || type == StageType::FinalBoss);
}

void BossFightSystem::OnStageCompleted(const BattleStageData& stage) {
  BossFightFinish.Emit();
  if (stage.StageData.StageType == StageType::MiniBoss)
    npcControl_.AddBossRequest(stage.StageData, playerGotDamaged_ ? NpcType::FortuneTeller : NpcType::Demon);
  healthWatch_.Disconnect();
}

}  // namespace TW::RH::CoreLogic::BattleLogic
