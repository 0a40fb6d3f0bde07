/*
 * Keeps the areas on the hero's model in step with the abilities of the injected character. Inject
 * indexes the areas by their two kinds, activates those for abilities already held, then connects
 * to the character's signals for later changes. Activate and Deactivate both find their area
 * through AreaOf, which takes the container kind from the ability and the effect kind from the
 * effects manager's data. Services must therefore be injected before the character, or no area is
 * found.
 */
#include "ScenicLogic/Battle/Player/PlayerAbilitiesController.h"

#include <glm/gtc/quaternion.hpp>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Player {

void PlayerAbilitiesController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  activeEffectsManager_ = provider.GetService<CoreLogic::BattleLogic::ActiveEffects::ActiveEffectsManager>();
}

void PlayerAbilitiesController::Inject(const std::shared_ptr<CoreLogic::Characters::PlayerCharacter>& model) {
  // Drops the previous character's connections, so a repeated Inject doesn't react to two
  // characters.
  Unsubscribe();
  // The index must be built before the loop below, as Activate looks its areas up there.
  containersByKinds_.Build(containers_, GetGameObject().Name());
  playerCharacter_ = model;
  // A null model leaves the controller detached, with the index built and no connections.
  if (!playerCharacter_) return;
  for (const auto& ability : playerCharacter_->ActiveEffectContainers()) Activate(ability);
  // The callbacks capture this, so they must be disconnected before the object is destroyed;
  // OnDestroy does that through Unsubscribe.
  received_ = playerCharacter_->ActiveAbilityReceived().Connect([this](const Ability& a) { Activate(a); });
  deactivated_ =
      playerCharacter_->ActiveAbilityDeactivate().Connect([this](const Ability& a) { Deactivate(a); });
}

void PlayerAbilitiesController::Unsubscribe() {
  received_.Disconnect();
  deactivated_.Disconnect();
  playerCharacter_.reset();
}

Abilities::EffectContainer* PlayerAbilitiesController::Find(
    Abilities::ActiveEffectContainerKind containerKind, Abilities::ActiveEffectKind effectKind) const {
  return containersByKinds_.Find(containerKind, effectKind);
}

Abilities::EffectContainer* PlayerAbilitiesController::AreaOf(const Ability& ability) const {
  if (!ability || !ability->Container() || !activeEffectsManager_) return nullptr;
  const auto& container = *ability->Container();
  const auto& data = activeEffectsManager_->GetData(container.EffectKind());
  Abilities::EffectContainer* area = Find(container.ContainerKind(), data.Kind());
  if (area == nullptr && GetWorld().GetLog() != nullptr)
    GetWorld().GetLog()->Warning("The hero has no ability area for " + container.EffectKind() + " of " +
                                 container.AbilityId());
  return area;
}

void PlayerAbilitiesController::Activate(const Ability& ability) {
  Abilities::EffectContainer* area = AreaOf(ability);
  if (area == nullptr || !playerCharacter_) return;
  const auto& container = ability->Container();
  // The area gets its character, container and effect data before it is switched on.
  area->Inject(playerCharacter_->HealthCharacteristic(), playerCharacter_, container,
               activeEffectsManager_->GetData(container->EffectKind()), container->AbilityId());
  area->Activate();
  // A newly shown child changes the count, and with it the angle of its siblings, so the whole fan
  // is laid out again.
  FanOut();
}

void PlayerAbilitiesController::Deactivate(const Ability& ability) {
  if (Abilities::EffectContainer* area = AreaOf(ability)) area->Deactivate();
}

void PlayerAbilitiesController::FanOut() {
  for (const auto& handle : effectParents_) {
    Engine::Transform* parent = handle.Get();
    if (parent == nullptr) continue;
    std::vector<Engine::Transform*> shown;
    // Inactive children take no slot in the fan and keep the rotation they have.
    for (const auto& child : parent->Children())
      if (child && child->ActiveSelf()) shown.push_back(&child->GetTransform());
    // Three shown children get a step of 60 degrees and stand at 0, 60 and 120; a single one
    // stands at 0.
    const float step = shown.empty() ? 0.0f : 180.0f / static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
      shown[i]->SetLocalRotation(
          glm::angleAxis(glm::radians(step * static_cast<float>(i)), Vector3(0, 1, 0)));
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
