/*
 * Reacts to two inputs, the hero's level and contacts with the trigger volume. Start highlights
 * for a level already reached and then listens for more; a contact reads the level afresh, so
 * opening does not depend on the highlight. Popup changes and the opening go out as events.
 */
#include "ScenicLogic/Gate.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/GateRoot.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic {

void Gate::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Injection::ScenicInjector::Invoke(provider, *this, &Gate::Construct);
}

void Gate::Construct(std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager) {
  battleManager_ = std::move(battleManager);
  eventManager_ = std::move(eventManager);
}

void Gate::Start() {
  if (const GateRoot* root = GetComponentInParent<GateRoot>(true)) gateName_ = root->GetGameObject().Name();
  // The name is set before this exit, so a gate with a negative level keeps it but gets no
  // highlight and no subscription.
  if (requireLevelForOpen < 0) return;
  if (gateMeshes.empty()) {
    std::vector<Engine::Rendering::MeshRenderer*> renderers;
    GetGameObject().GetComponentsInChildren(renderers, true);
    for (Engine::Rendering::MeshRenderer* renderer : renderers) gateMeshes.emplace_back(*renderer);
  }
  // Catches a level reached before the subscription below, which reports only later level-ups.
  OnLevelUp(HeroLevel());
  if (battleManager_ && battleManager_->Progression() != nullptr)
    levelUp_ =
        battleManager_->Progression()->OnLevelUp().Connect([this](int32_t level) { OnLevelUp(level); });
}

void Gate::OnDisable() {
  levelUp_ = {};
}

// Without a battle or its progression the level counts as 0, so a gate requiring 0 still opens.
int32_t Gate::HeroLevel() const {
  return battleManager_ && battleManager_->Progression() != nullptr ? battleManager_->Progression()->Level()
                                                                    : 0;
}

bool Gate::IsGateOpenedByLevel() const {
  return HeroLevel() >= requireLevelForOpen;
}

void Gate::OnLevelUp(int32_t level) {
  // Swaps the material once: with a requirement of 5, level 4 does nothing, 5 swaps and 6 skips.
  if (level >= requireLevelForOpen && !highlighted_) {
    highlighted_ = true;
    for (const auto& handle : gateMeshes)
      if (Engine::Rendering::MeshRenderer* renderer = handle.Get()) renderer->material = highlightedMaterial;
  }
  if (eventManager_) eventManager_->PushEvent(Battle::BattleRequireLevelWindowEvent(false, 1));
}

void Gate::OnTriggerEnter(Engine::Physics::Collider& other) {
  // The negative check must come before the level comparison, or level 0 would pass a requirement
  // of -1.
  if (requireLevelForOpen < 0 || !other.CompareTag(PlayerTag)) return;
  if (HeroLevel() >= requireLevelForOpen) {
    OpenGate();
    return;
  }
  if (eventManager_)
    eventManager_->PushEvent(Battle::BattleRequireLevelWindowEvent(true, requireLevelForOpen));
}

void Gate::OnTriggerExit(Engine::Physics::Collider& other) {
  if (!other.CompareTag(PlayerTag)) return;
  if (eventManager_) eventManager_->PushEvent(Battle::BattleRequireLevelWindowEvent(false, 1));
}

// Checks no level itself; OnTriggerEnter does that before calling.
void Gate::OpenGate() {
  if (Engine::Animation::Animator* animator = animationController.Get()) animator->SetEnabled(true);
  GetGameObject().SetActive(false);
  levelUp_ = {};
  if (eventManager_) eventManager_->PushEvent(Battle::OpenGate{gateName_});
}

}  // namespace TW::RH::ScenicLogic
