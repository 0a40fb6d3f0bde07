/*
 * Connects one place in the scene with the manager that keeps breakable state by id. OnAwake
 * builds the id that the other methods rely on, and OnEnable subscribes to the manager's signals
 * and spawns an object that already stands. A break request goes from the controller through
 * BreakObject to the manager; loot and respawn come back as signals. These carry an id, and each
 * handler drops those of other spawners.
 */
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"

#include <fmt/format.h>

#include "CoreLogic/BreakableObjects/BreakableObjectManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"

namespace TW::RH::ScenicLogic::BreakableObjects {

BreakableObjectController* BreakableObjectSpawner::Controller() const {
  return controller_.Get();
}

void BreakableObjectSpawner::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  manager_ = provider.GetService<CoreLogic::BreakableObjects::BreakableObjectManager>();
  loader_ = provider.GetService<Engine::SceneLoader>();
}

void BreakableObjectSpawner::OnAwake() {
  const Engine::Transform& own = GetTransform();
  const Engine::Transform* parent = own.Parent();
  // A spawner "Crate" that is child 2 of "Yard" becomes "Yard_Crate_2"; without a parent it is
  // "_Crate_2". The index keeps siblings of the same name apart, but renaming or reordering
  // objects changes the id under which the state is registered.
  spawnerId_ = fmt::format("{0}_{1}_{2}", parent != nullptr ? parent->GetGameObject().Name() : std::string(),
                           GetGameObject().Name(), own.SiblingIndex());
  if (!manager_) return;
  (void)CoreLogic::Defaults::Validation::DefinitionsValidator::CheckBreakableSpawner(
      manager_->DataContainer().get(), spawnerId_, objectContainerId);
  manager_->TryRegisterNewState(spawnerId_, objectContainerId);
}

void BreakableObjectSpawner::OnEnable() {
  if (!manager_) return;
  const Engine::Handle<BreakableObjectSpawner> self(*this);
  broken_ = manager_->OnBroken().Connect([self](const std::string& id, const CoreLogic::Loot::Loot& loot) {
    if (auto* me = self.Get()) me->SpawnLoot(id, loot);
  });
  expired_ = manager_->OnRespawnTimerExpired().Connect([self](const std::string& id) {
    if (auto* me = self.Get()) me->TimerExpired(id);
  });
  // The controller check prevents a second copy when the spawner is disabled and enabled again
  // while its object exists.
  if (manager_->IsActive(spawnerId_) && controller_.Get() == nullptr) Spawn();
}

void BreakableObjectSpawner::OnDisable() {
  broken_ = {};
  expired_ = {};
}

void BreakableObjectSpawner::Spawn() {
  const std::string path = std::string(kTemplateFolder) + objectContainerId;
  const Engine::Template* source = loader_ ? loader_->LoadTemplate(path) : nullptr;
  if (source == nullptr) {
    CoreLogic::Debug::LogError("The breakable object " + path + " of " + spawnerId_ + " is missing");
    return;
  }
  Engine::GameObject& object = loader_->Instantiate(*source, &GetTransform());
  object.SetName(objectContainerId);
  // The template's own root position is dropped, so the object sits exactly on the spawner.
  object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto* controller = object.GetComponent<BreakableObjectController>();
  if (controller == nullptr) {
    CoreLogic::Debug::LogError("The breakable object " + path + " has no BreakableObjectController");
    // The unusable copy is removed and `controller_` stays unset, so the next expired timer tries
    // to spawn again.
    object.Destroy();
    return;
  }
  // The controller ignores the hero until it knows its spawner, so this link is what makes the
  // object breakable.
  controller->Inject(*this);
  controller_ = Engine::Handle<BreakableObjectController>(*controller);
  if (manager_) manager_->FixObject(spawnerId_);
}

void BreakableObjectSpawner::SpawnLoot(const std::string& objectId, const CoreLogic::Loot::Loot& loot) {
  if (objectId != spawnerId_) return;
  // The loot controller is looked up for each break; when the world has none, nothing is dropped
  // here.
  if (auto* spawner = GetWorld().FindObjectOfType<Battle::Entities::Enemies::ILootSpawnController>(true))
    spawner->SpawnLoot(loot, GetTransform().Position());
}

void BreakableObjectSpawner::TimerExpired(const std::string& objectId) {
  if (objectId != spawnerId_) return;
  // A break only hides the children, so later expiries normally reuse the same object. Spawning is
  // for the first expiry, or for an object destroyed meanwhile.
  if (controller_.Get() == nullptr) Spawn();
  if (BreakableObjectController* controller = controller_.Get()) controller->RecreateObject();
  if (manager_) manager_->FixObject(spawnerId_);
}

bool BreakableObjectSpawner::BreakObject() {
  // Without a manager the answer is false, and the controller then leaves the object standing.
  return manager_ && manager_->BreakObject(spawnerId_, objectContainerId);
}

}  // namespace TW::RH::ScenicLogic::BreakableObjects
