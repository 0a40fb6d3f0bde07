/*
 * Runs a patrolman through an ordered pattern of behaviours, one at a time. Choosing a set
 * replaces the blackboard and starts the pattern; each behaviour is then updated in the tick it
 * asks for until it calls its finish callback, which moves on to the next one. The run number run_
 * ties a callback to the start it was made for, so a late or repeated finish is ignored. Inject
 * comes before a set is chosen, as it loads the patterns and builds the character that behaviours
 * are given.
 */
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"

#include <utility>

#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Entities {

PatrolmanController::PatrolmanController() = default;
PatrolmanController::~PatrolmanController() = default;

void PatrolmanController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  resources_ = provider.GetService<Engine::Resources>();
  shootingAssets_ = provider.GetService<Battle::Shooting::ShootingAssets>();
  log_ = provider.GetService<Engine::Log>();
}

void PatrolmanController::LoadAI() {
  // A failed load leaves aiAsset_ empty, so a later call tries again; a loaded asset is kept.
  if (aiAsset_ || ai_.empty()) return;
  if (!resources_) {
    Injection::ScenicInjector::Inject(*this);
  }
  if (!resources_) return;
  try {
    // The loader is a temporary; aiAsset_ shares ownership of the result and so keeps the patterns
    // that currentPattern_ points into alive.
    aiAsset_ = PatrolmanAIAssets(*resources_, shootingAssets_).LoadAI(ai_);
  } catch (const PatrolmanAIDataError& error) {
    // The patrolman stands at its post rather than failing the battle.
    if (log_) log_->Error(error.what());
  }
}

void PatrolmanController::Inject(CoreLogic::BattleLogic::IBattleManager& battleManager, int32_t damage) {
  LoadAI();
  battleManager_ = &battleManager;
  enemiesManager_ = Enemies::EnemiesManager::Instance();
  // Cleared first so that a repeated Inject in a world without a projectile manager does not keep
  // the earlier pools.
  projectilePool_ = nullptr;
  if (const auto* manager = GetWorld().FindObjectOfType<Battle::Shooting::ProjectileManager>(true))
    projectilePool_ = manager->PoolTable();
  model_ = std::make_shared<CoreLogic::Characters::Patrolman>(battleManager,
                                                              CoreLogic::Characters::PatrolmanData(damage));
}

void PatrolmanController::ChangeDamage(int32_t damage) {
  if (const auto patrolman = Character()) patrolman->ChangeDamage(damage);
}

Player::PlayerAnimationController* PatrolmanController::AnimationController() const {
  return animationController_.Get();
}

Engine::Animation::Animator* PatrolmanController::Animator() const {
  const Player::PlayerAnimationController* animation = AnimationController();
  return animation != nullptr ? animation->Animator() : nullptr;
}

void PatrolmanController::SetPatrolmanBehaviour(const std::vector<Engine::Transform*>& points) {
  ChooseSet(true, points);
}

void PatrolmanController::SetAltarBehaviour(const std::vector<Engine::Transform*>& path) {
  ChooseSet(false, path);
}

void PatrolmanController::ChooseSet(bool patrol, const std::vector<Engine::Transform*>& points) {
  Stop();
  // The running behaviour is dropped without its finish.
  ++run_;
  currentBehavior_ = nullptr;
  isPatrolBehaviour_ = patrol;
  // DoBehavior adds one before it reads the index, so -1 makes the first behaviour number 0.
  behaviorIndex_ = -1;
  auto* sequencer = GetComponentInChildren<PatrolmanAttackController>(true);
  // A new blackboard puts the path index back to -1. It has to exist before StartPatterns, which
  // does nothing without it.
  data_ = std::make_unique<PatrolmanBehaviorData>(assetItem_.Get(), GetTransform(), rigidbody_.Get(),
                                                  sequencer, points, patrol);
  if (sequencer != nullptr) sequencer->Initialize(model_ ? Character() : nullptr, this, projectilePool_);
  StartPatterns();
  UpdateMercenaryVisual(!patrol);
}

void PatrolmanController::Stop() {
  starter_.Cancel();
  // An empty tick_ equals neither update type, so Tick returns at once while the patrolman is
  // stopped.
  tick_.reset();
  if (Player::PlayerAnimationController* animation = animationController_.Get()) animation->SetIdle();
}

void PatrolmanController::StartPatterns() {
  Stop();
  // Without an AI asset there is no pattern, and the patrolman stays idle with no tick.
  currentPattern_ = aiAsset_ ? &aiAsset_->GetPattern(isPatrolBehaviour_) : nullptr;
  if (!data_ || currentPattern_ == nullptr) return;
  DoBehavior();
}

void PatrolmanController::DoBehavior() {
  starter_.Start([this] {
    ++behaviorIndex_;
    // With two behaviours, index 2 is above 1: a patrol goes back to 0, while the altar pattern
    // returns here with currentBehavior_ and tick_ left as they were.
    if (behaviorIndex_ > currentPattern_->BehaviorsCount() - 1) {
      // The altar pattern runs once: its last behaviour keeps its tick and stands still.
      if (!isPatrolBehaviour_) return;
      behaviorIndex_ = 0;
      currentPattern_ = &aiAsset_->GetPattern(true);
    }
    EnterBehaviour();
  });
}

void PatrolmanController::EnterBehaviour() {
  // Each behaviour start targets the next point of the path.
  data_->Reset();
  currentBehavior_ = &currentPattern_->GetBehavior(behaviorIndex_);
  // Raised before OnStart so that the callback carries this run's number and counts even when the
  // behaviour ends inside OnStart.
  ++run_;
  const auto patrolman = model_ ? Character() : nullptr;
  currentBehavior_->OnStart(FinishFor(run_), *this, patrolman.get());
  // Tested again because choosing a new set during OnStart clears the member.
  if (currentBehavior_ != nullptr) tick_ = currentBehavior_->Type();
}

void PatrolmanController::DoFinishBehavior(uint64_t run) {
  // If run 5 ends, run_ becomes 6, and a second call with 5 stops here.
  if (run != run_ || currentBehavior_ == nullptr) return;
  // Raised before OnFinish, so a finish call made from within it is already out of date.
  ++run_;
  currentBehavior_->OnFinish(*this);
  DoBehavior();
}

PatrolmanFinishCallback PatrolmanController::FinishFor(uint64_t run) {
  // The controller owns self_, and the callback holds it weakly: once the controller is destroyed
  // the lock fails and the call does nothing.
  return [self = std::weak_ptr<PatrolmanController*>(self_), run] {
    if (const auto patrolman = self.lock()) (*patrolman)->DoFinishBehavior(run);
  };
}

void PatrolmanController::Tick(BehaviorUpdateType type) {
  if (!data_ || tick_ != type) return;
  if (starter_.TakePending()) DoBehavior();
  // The target is looked up before the update and also while paused, so the behaviour sees this
  // tick's closest enemy, or null when there is no enemies manager.
  data_->SetTargetEnemy(enemiesManager_ != nullptr
                            ? enemiesManager_->GetClosestEnemy(GetTransform().Position(), attackRange_)
                            : nullptr);
  if (currentBehavior_ == nullptr) return;
  if (data_->IsPlaying)
    currentBehavior_->OnUpdate(FinishFor(run_), *this);
  else
    currentBehavior_->OnPauseUpdate(*this);
}

void PatrolmanController::FixedUpdate() {
  Tick(BehaviorUpdateType::Fixed);
}

void PatrolmanController::LateUpdate() {
  Tick(BehaviorUpdateType::Late);
}

void PatrolmanController::UpdateMercenaryVisual(bool isReincarnated) {
  if (Engine::Particles::ParticleSystem* ghost = ghostEffect_.Get()) {
    if (isReincarnated)
      ghost->Stop();
    else
      ghost->Play();
  }
  // The two skins take opposite values, so one look replaces the other; either handle may be
  // empty.
  if (Engine::GameObject* skin = ghostSkin_.Get()) skin->SetActive(!isReincarnated);
  if (Engine::GameObject* skin = slaveSkin_.Get()) skin->SetActive(isReincarnated);
}

void PatrolmanController::PlayReincarnationEffect() {
  if (Engine::Particles::ParticleSystem* effect = reincarnationEffect_.Get()) effect->Play();
}

void PatrolmanController::Unsubscribe() {
  CharacterController::Unsubscribe();
  // The starter and the tick end here as in Stop, but the idle animation is not set.
  starter_.Cancel();
  tick_.reset();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities
