/*
 * Chooses a gate and turns an arrow toward it. LateUpdate rebuilds the gate list whenever
 * gatesFound_ is false, then sets the arrow's visibility and yaw from the stored point;
 * FindNotVisitedGate sets that point on a rebuild, on a level-up and when the current target
 * opens. Gates are held by handle, so each use must allow for one that is gone.
 */
#include "ScenicLogic/UI/NavigationArrow.h"

#include <algorithm>
#include <cmath>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Levels/StageBuilder.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::ScenicLogic::UI {

void NavigationArrow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Injection::ScenicInjector::Invoke(provider, *this, &NavigationArrow::Construct);
}

void NavigationArrow::Construct(std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
                                std::shared_ptr<Tutorial::TutorialManager> tutorialManager,
                                std::shared_ptr<CoreLogic::Events::EventManager> eventManager) {
  battleManager_ = std::move(battleManager);
  tutorialManager_ = std::move(tutorialManager);
  eventManager_ = std::move(eventManager);
}

void NavigationArrow::Start() {
  if (Engine::GameObject* arrow = Arrow.Get()) arrow->SetActive(false);
  if (battleManager_ && battleManager_->Progression() != nullptr)
    levelUp_ = battleManager_->Progression()->OnLevelUp().Connect(
        [this](int32_t level) { FindNotVisitedGate(level); });
  if (eventManager_) {
    eventManager_->SubscribeTo<&NavigationArrow::OnOpenGate>(this);
    eventManager_->SubscribeTo<&NavigationArrow::OnStageLoaded>(this);
  }
}

void NavigationArrow::OnDestroy() {
  // Drops the level-up connection, whose callback captures this component.
  levelUp_ = {};
  if (eventManager_) {
    eventManager_->UnSubscribeFrom<&NavigationArrow::OnOpenGate>(this);
    eventManager_->UnSubscribeFrom<&NavigationArrow::OnStageLoaded>(this);
  }
}

void NavigationArrow::OnStageLoaded(const StageLoadedEvent& /*event*/) {
  // Only marks the list as stale; the search itself waits for the next LateUpdate.
  gatesFound_ = false;
}

void NavigationArrow::LateUpdate() {
  if (!gatesFound_) {
    gatesFound_ = true;
    gates_.clear();
    std::vector<Gate*> found;
    GetWorld().FindObjectsOfType(found);
    for (Gate* gate : found) gates_.emplace_back(*gate);
    // The old target belongs to the previous list and must not survive if the new one offers none.
    currentGateName_.reset();
    gatePoint_.reset();
    FindNotVisitedGate(0);
  }
  Engine::GameObject* arrow = Arrow.Get();
  if (!gatePoint_ || arrow == nullptr) return;
  const auto* stage = battleManager_ ? battleManager_->CurrentStageData() : nullptr;
  // With no stage data the hero counts as being on the stage, so the arrow is not hidden for that
  // reason.
  const bool onStage =
      stage == nullptr || !stage->LevelData ||
      Battle::Levels::StageBuilder::FloorOf(stage->LevelData->Height()).Holds(GetTransform().Position());
  if (arrow->ActiveSelf() != (pointing_ && onStage)) arrow->SetActive(pointing_ && onStage);
  Vector3 direction = *gatePoint_ - GetTransform().Position();
  direction.y = 0.0f;
  // Directly above or below the gate there is no level direction; the arrow keeps its last turn
  // instead of snapping to yaw 0.
  if (direction.x == 0.0f && direction.z == 0.0f) return;
  // Yaw is measured from +z toward +x: a gate straight along +z gives 0 degrees, one along +x
  // gives 90.
  const float yaw = std::atan2(direction.x, direction.z) * 180.0f / 3.14159265358979f;
  arrow->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
}

void NavigationArrow::FindNotVisitedGate(int32_t /*level*/) {
  const int32_t heroLevel =
      battleManager_ && battleManager_->Progression() != nullptr ? battleManager_->Progression()->Level() : 0;
  std::vector<Gate*> ordered;
  for (const auto& handle : gates_)
    if (Gate* gate = handle.Get()) ordered.push_back(gate);
  // For required levels 5, 1 and 3, hero level 4 and the level 1 gate visited, the sorted order 1,
  // 3, 5 yields the level 3 gate.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Gate* a, const Gate* b) {
    return a->RequireLevelForOpen() < b->RequireLevelForOpen();
  });
  const Gate* target = nullptr;
  for (const Gate* gate : ordered) {
    const bool visited = tutorialManager_ && tutorialManager_->IsNpcVisited(gate->GateName());
    if (!visited && gate->RequireLevelForOpen() <= heroLevel) {
      target = gate;
      break;
    }
  }
  Engine::GameObject* arrow = Arrow.Get();
  if (target == nullptr) {
    // The last point stays stored; the arrow is only hidden.
    pointing_ = false;
    if (arrow != nullptr) arrow->SetActive(false);
    return;
  }
  gatePoint_ = target->GetTransform().Position();
  currentGateName_ = target->GateName();
  pointing_ = true;
  if (arrow != nullptr) arrow->SetActive(true);
}

void NavigationArrow::OnOpenGate(const Battle::OpenGate& event) {
  // Recorded before retargeting; otherwise the search below could choose the gate just opened.
  if (tutorialManager_) tutorialManager_->VisitNpc(event.Name);
  if (!currentGateName_ || *currentGateName_ != event.Name) return;
  currentGateName_.reset();
  gatePoint_.reset();
  FindNotVisitedGate(0);
}

}  // namespace TW::RH::ScenicLogic::UI
