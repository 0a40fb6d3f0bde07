// Follows each stage as a fight for the boss bar (BossFightStart, BossFightFinish) and turns a won
// mini-boss fight into an offering character: the demon when the hero took no damage in it, else the
// fortune teller with a boss wheel and a special wheel.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/BattleData.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"

namespace TW::RH::CoreLogic::BattleLogic {

class BossFightSystem {
 public:
  // `npcControl` must outlive the system; `health` is the hero's (may be none: no damage is seen).
  BossFightSystem(NpcManagement::NpcControlSystem& npcControl,
                  std::shared_ptr<Characteristics::IBaseHealthCharacteristic> health)
      : npcControl_(npcControl), health_(std::move(health)) {}

  // A stage began. A mini-boss stage already completed (a restart after the fight) only restores what
  // the saved `npcType` says of the fight; any other stage starts watching the hero's health.
  void OnStageLoaded(const BattleStageData& stage, bool isCompleted,
                     const std::optional<std::string>& npcType);
  void OnStageCompleted(const BattleStageData& stage);
  [[nodiscard]] int32_t GetBossTotalHealth(const BattleStageData&) const { return 0; }

  [[nodiscard]] bool IsMiniBoss() const { return isMiniBoss_; }
  [[nodiscard]] bool PlayerGotDamaged() const { return playerGotDamaged_; }

  // The bool tells whether the stage is a boss stage.
  Signal<bool> BossFightStart;
  Signal<> BossFightFinish;

 private:
  NpcManagement::NpcControlSystem& npcControl_;
  std::shared_ptr<Characteristics::IBaseHealthCharacteristic> health_;
  Connection healthWatch_;
  bool isMiniBoss_ = false;
  bool playerGotDamaged_ = false;
  float startFightHealth_ = 0.0f;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
