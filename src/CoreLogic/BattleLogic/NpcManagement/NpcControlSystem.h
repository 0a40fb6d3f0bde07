// The requests that say which offering character appears at which stage: the angel at an angel stage,
// the fortune teller's starting wheel at the start, the engineer after a normal stage, and the reward
// of a mini-boss. The characters' scene side takes the requests of a stage; taking one keeps it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelType.h"
#include "CoreLogic/BattleLogic/NpcManagement/EngineerSystem.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcAppearData.h"
#include "CoreLogic/Chapters/StageData.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

class NpcControlSystem {
 public:
  using Request = std::shared_ptr<const INpcAppearData>;
  // Whether the session's chapter defines a wheel of that kind.
  using WheelAvailable = std::function<bool(LuckyWheel::LuckyWheelType)>;
  // The level id of the current stage and the session's chapter, for the engineer's rules.
  struct Place {
    std::string LevelId;
    std::string ChapterId;
  };

  // `engineer` may be none (no engineer requests); `random` is the session's generator.
  NpcControlSystem(WheelAvailable wheelAvailable, EngineerSystem* engineer,
                   std::shared_ptr<TW::RH::Common::SystemRandom> random)
      : wheelAvailable_(std::move(wheelAvailable)), engineer_(engineer), random_(std::move(random)) {}

  void OnStageStarted(const Chapters::StageData& stage);
  void OnStageEnded(const Chapters::StageData& stage, const Place& place);
  // The reward of a boss stage: two wheels (boss, then special) for the fortune teller, one request for
  // the angel or the demon, nothing for the engineer.
  void AddBossRequest(const Chapters::StageData& stage, NpcType type);
  void AddRequest(Request request);
  // Drops the requests of stages before `stageId`.
  void CleanOldRequests(int32_t stageId);

  [[nodiscard]] std::vector<Request> TakeAllRequestsForStage(int32_t stageId) const;
  [[nodiscard]] std::vector<Request> TakeNpcRequestsForStage(int32_t stageId, NpcType type) const;
  [[nodiscard]] std::vector<std::shared_ptr<const FortuneTellerAppearData>> TakeFortuneTellers(
      int32_t stageId) const;
  [[nodiscard]] const std::vector<Request>& Requests() const { return requests_; }

  Signal<const INpcAppearData&> OnNewRequestAdded;

 private:
  WheelAvailable wheelAvailable_;
  EngineerSystem* engineer_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  std::vector<Request> requests_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
