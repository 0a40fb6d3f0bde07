/*
 * Runs a pet's behaviours one after another. Inject builds the blackboard and picks a pattern,
 * StartPatterns begins it, and Tick then updates the current behaviour at the rate its type asks
 * for. When the behaviour calls its finish callback, DoFinishBehavior closes it and DoBehavior
 * starts the next. The counter run_ numbers the runs, so a callback kept from an earlier one has
 * no effect.
 */
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"

#include <utility>

#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Pets/PetAbilitiesController.h"
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {

using AI::BehaviorUpdateType;

// --- the animator

void PetAnimationController::OnAwake() {
  animator_ = GetComponent<Engine::Animation::Animator>();
  Engine::Animation::Animator* animator = animator_.Get();
  if (animator == nullptr) return;
  // Without a scene manager the flag is false, so the services must be injected before this for a
  // lobby to show.
  animator->SetBool("is_lobby", scenes_ && scenes_->CurrentSceneIsLobby());
}

void PetAnimationController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scenes_ = provider.GetService<SceneManagement::GameSceneManager>();
}

void PetAnimationController::ProcessAttack() {
  if (Engine::Animation::Animator* animator = animator_.Get()) animator->SetTrigger(attackTriggerKey);
}

void PetAnimationController::OnDestroy() {
  if (Engine::Animation::Animator* animator = animator_.Get()) animator->SetEnabled(false);
  animator_ = nullptr;
}

// --- the pet

PetController::PetController() = default;
PetController::~PetController() = default;

void PetController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  resources_ = provider.GetService<Engine::Resources>();
  shootingAssets_ = provider.GetService<Battle::Shooting::ShootingAssets>();
  log_ = provider.GetService<Engine::Log>();
}

void PetController::Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model) {
  CharacterController::Init(std::move(model));
  // DoBehavior raises the index before using it, so -1 makes the first behaviour number 0.
  behaviorIndex_ = -1;
}

void PetController::LoadAI() {
  // A loaded asset is kept through later injections; after a failed load aiAsset_ is still empty,
  // so the next Inject tries again.
  if (aiAsset_ || ai_.empty() || !resources_) return;
  try {
    aiAsset_ = AI::PetAIAssets(*resources_, shootingAssets_).LoadAI(ai_);
  } catch (const AI::PetAIDataError& error) {
    // The pet stands by the hero rather than failing the battle.
    if (log_) log_->Error(error.what());
  }
}

void PetController::Inject(Engine::Transform* anchor, Player::PlayerController* hero,
                           Player::IEnemiesManager* enemies,
                           const std::shared_ptr<TW::RH::Common::SystemRandom>& random) {
  LoadAI();
  std::shared_ptr<Battle::Shooting::ProjectileManager::PoolTableType> pools;
  if (const auto* manager = GetWorld().FindObjectOfType<Battle::Shooting::ProjectileManager>(true))
    pools = manager->PoolTable();
  auto* sequencer = GetComponentInChildren<Shooting::PetAttackController>(true);
  // A new blackboard drops the old target, timer and playing flag. It is in place before the
  // sequencer is initialized with this pet.
  data_ = std::make_unique<PetBehaviorData>(assetItem_.Get(), GetTransform(), rigidbody_.Get(), hero, anchor,
                                            sequencer);
  if (sequencer != nullptr) {
    const auto pet = model_ ? Character() : nullptr;
    sequencer->Initialize(pet, this, std::move(pools));
  }
  enemiesManager_ = enemies;
  playerController_ = hero;
  // Stays null without an asset, and StartPatterns then starts nothing.
  currentPattern_ = aiAsset_ ? &aiAsset_->GetPattern(InBattle()) : nullptr;
  if (auto* abilities = GetComponent<PetAbilitiesController>()) abilities->Inject();
  activeEffectsCharacteristic_ = std::make_shared<CoreLogic::Characteristics::ActiveEffectsCharacteristic>(
      random ? random : std::make_shared<TW::RH::Common::SystemRandom>(0));
  effectAdded_ = activeEffectsCharacteristic_->EffectAdded().Connect(
      [this](const auto& ability) { OnEffectReceived.Emit(ability); });
}

const CoreLogic::Characters::PetData& PetController::PetData() const {
  static const CoreLogic::Characters::PetData kNoItem(nullptr, 0.0f);
  const auto pet = model_ ? Character() : nullptr;
  return pet ? pet->Data() : kNoItem;
}

std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> PetController::DamageApplier() const {
  // Gives null when there is no model or the model does not apply projectile damage.
  return std::dynamic_pointer_cast<CoreLogic::BattleLogic::IProjectileDamageApplier>(model_);
}

void PetController::StartPatterns() {
  // Ends a running behaviour first, so that two never overlap. The index is kept: a pet stopped in
  // behaviour 1 goes on with 2, or wraps to 0.
  Stop();
  if (!data_ || currentPattern_ == nullptr) return;
  DoBehavior();
}

void PetController::Stop() {
  if (!data_) return;
  if (Shooting::PetAttackController* sequencer = data_->AttackController()) sequencer->Stop();
  data_->BehaviorTimer = 0.0f;
  data_->ResetVelocity();
  if (PetAnimationController* animation = animationController_.Get()) {
    if (Engine::Animation::Animator* animator = animation->Animator()) animator->SetSpeed(1.0f);
  }
  starter_.Cancel();
  // The behaviour is cleared and the run number raised before OnFinish, so a finish callback
  // called from inside it returns early instead of starting the next behaviour.
  if (const AI::PetBehavior* running = std::exchange(currentBehavior_, nullptr)) {
    ++run_;
    running->OnFinish(*this);
  }
  tick_.reset();
}

void PetController::DoBehavior() {
  starter_.Start([this] {
    ++behaviorIndex_;
    // With two behaviours, index 2 exceeds 1 and wraps to 0. The pattern is chosen again only here
    // and in Inject, so a change of InBattle waits for the end of the current pattern.
    if (behaviorIndex_ > currentPattern_->BehaviorsCount() - 1) {
      behaviorIndex_ = 0;
      currentPattern_ = &aiAsset_->GetPattern(InBattle());
    }
    data_->Reset();
    currentBehavior_ = &currentPattern_->GetBehavior(behaviorIndex_);
    // Raised before OnStart, so the callback handed over carries this run's own number.
    ++run_;
    currentBehavior_->OnStart(FinishFor(run_), *this, DamageApplier().get());
  });
  // Set after the start, from whichever behaviour is current by then; with none it is empty and
  // Tick returns at once.
  tick_ = currentBehavior_ != nullptr ? std::optional(currentBehavior_->Type()) : std::nullopt;
}

void PetController::DoFinishBehavior(uint64_t run) {
  // If run 4 finishes, run_ becomes 5 here and 6 in DoBehavior, so a second call for run 4 no
  // longer matches.
  if (run != run_ || currentBehavior_ == nullptr) return;
  const AI::PetBehavior* finished = std::exchange(currentBehavior_, nullptr);
  ++run_;
  finished->OnFinish(*this);
  DoBehavior();
}

AI::FinishCallback PetController::FinishFor(uint64_t run) {
  // Holds the pet weakly, so a callback that outlives self_ does nothing.
  return [self = std::weak_ptr<PetController*>(self_), run] {
    if (const auto pet = self.lock()) (*pet)->DoFinishBehavior(run);
  };
}

void PetController::Tick(BehaviorUpdateType type) {
  // Both FixedUpdate and LateUpdate come here, but only the one matching the current behaviour's
  // type goes on.
  if (!data_ || tick_ != type) return;
  if (starter_.TakePending()) DoBehavior();
  Player::PlayerController* hero = playerController_.Get();
  // The search is centred on the hero, not the pet, when there is one. The target is replaced at
  // each tick, also while paused, and becomes null when no enemy is found.
  const Vector3 centre = hero != nullptr ? hero->GetTransform().Position() : GetTransform().Position();
  const Player::IPlayerShootingController* shooting = hero != nullptr ? hero->ShootingController() : nullptr;
  const float range = shooting != nullptr ? shooting->AttackRange() : DefaultSearchRange;
  data_->SetTargetEnemy(enemiesManager_ != nullptr ? enemiesManager_->GetClosestEnemy(centre, range)
                                                   : nullptr);
  if (currentBehavior_ == nullptr) return;
  if (data_->IsPlaying)
    currentBehavior_->OnUpdate(FinishFor(run_), *this);
  else
    currentBehavior_->OnPauseUpdate(*this);
}

void PetController::FixedUpdate() {
  Tick(BehaviorUpdateType::Fixed);
}

void PetController::LateUpdate() {
  Tick(BehaviorUpdateType::Late);
}

void PetController::OnDestroy() {
  CharacterController::OnDestroy();
  // Stop may still call the behaviour's OnFinish, which needs the pet and its blackboard.
  Stop();
  // The connected handler holds a bare `this`, so it must not stay connected after the pet is
  // gone.
  effectAdded_.Disconnect();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets
