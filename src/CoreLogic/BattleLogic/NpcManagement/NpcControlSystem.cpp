/*
 * Turns stage events into appearance requests and hands them out by stage. Starting a stage or
 * adding a boss reward first drops the requests of earlier stages; new ones go through AddRequest,
 * which also announces them. The Take methods filter the same list without changing it, so a
 * request can be read again until a later stage clears it.
 */
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

using Chapters::StageType;
using LuckyWheel::LuckyWheelType;

void NpcControlSystem::AddRequest(Request request) {
  // Keeps null out of the list; the filters below dereference its entries unchecked.
  if (!request) return;
  // Stored before the signal goes out, so a listener that queries the stage already finds the
  // request.
  requests_.push_back(request);
  OnNewRequestAdded.Emit(*request);
}

void NpcControlSystem::CleanOldRequests(int32_t stageId) {
  // With stage 5 given, requests for 3 and 4 go, while those for 5 and later stay.
  std::erase_if(requests_, [stageId](const Request& request) { return request->Stage < stageId; });
}

void NpcControlSystem::OnStageStarted(const Chapters::StageData& stage) {
  CleanOldRequests(stage.ID);
  if (stage.StageType == StageType::Angel) {
    AddRequest(std::make_shared<AngelAppearData>(stage.ID));
  } else if (stage.StageType == StageType::Start && wheelAvailable_ &&
             wheelAvailable_(LuckyWheelType::Starting)) {
    AddRequest(std::make_shared<FortuneTellerAppearData>(stage.ID, LuckyWheelType::Starting));
  }
}

void NpcControlSystem::OnStageEnded(const Chapters::StageData& stage, const Place& place) {
  if (stage.StageType != StageType::Normal || !engineer_ || !random_) return;
  if (!engineer_->TryToOffer(*random_, place.LevelId, place.ChapterId)) return;
  AddRequest(std::make_shared<EngineerAppearData>(stage.ID));
  // Marks the offer as used; without it the next normal stage could bring him again.
  engineer_->OnOffered();
}

void NpcControlSystem::AddBossRequest(const Chapters::StageData& stage, NpcType type) {
  CleanOldRequests(stage.ID);
  switch (type) {
    case NpcType::FortuneTeller:
      // The queries keep insertion order, so the boss wheel is listed before the special one.
      AddRequest(std::make_shared<FortuneTellerAppearData>(stage.ID, LuckyWheelType::Boss));
      AddRequest(std::make_shared<FortuneTellerAppearData>(stage.ID, LuckyWheelType::Special));
      break;
    case NpcType::Angel:
      AddRequest(std::make_shared<AngelAppearData>(stage.ID));
      break;
    case NpcType::Demon:
      AddRequest(std::make_shared<DemonAppearData>(stage.ID));
      break;
    case NpcType::Engineer:
      break;
  }
}

std::vector<NpcControlSystem::Request> NpcControlSystem::TakeAllRequestsForStage(int32_t stageId) const {
  std::vector<Request> taken;
  for (const auto& request : requests_)
    if (request->Stage == stageId) taken.push_back(request);
  return taken;
}

std::vector<NpcControlSystem::Request> NpcControlSystem::TakeNpcRequestsForStage(int32_t stageId,
                                                                                 NpcType type) const {
  std::vector<Request> taken;
  for (const auto& request : requests_)
    if (request->Stage == stageId && request->NpcType() == type) taken.push_back(request);
  return taken;
}

std::vector<std::shared_ptr<const FortuneTellerAppearData>> NpcControlSystem::TakeFortuneTellers(
    int32_t stageId) const {
  std::vector<std::shared_ptr<const FortuneTellerAppearData>> taken;
  for (const auto& request : requests_) {
    if (request->Stage != stageId) continue;
    // The cast gives null for the other characters, and its result shares ownership with the
    // list's entry.
    if (auto teller = std::dynamic_pointer_cast<const FortuneTellerAppearData>(request))
      taken.push_back(std::move(teller));
  }
  return taken;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
