/*
 * Drives one enemy through its behaviours. After Init and StartAI, DoBehavior starts a behaviour
 * through `starter_`; its finish callback leads to DoFinishBehavior, which ends it and calls
 * DoBehavior again. `run_` goes up at each start and each end, which turns older callbacks into
 * no-ops.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAIController.h"

#include <utility>

#include "Engine/Log.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

EnemyAIController::EnemyAIController(EnemyAIAssets& assets, Engine::Log* log,
                                     std::shared_ptr<Engine::Tween::TweenManager> tweens)
    : assets_(assets), log_(log), tweens_(std::move(tweens)) {}

void EnemyAIController::Init(EnemyController& view, std::shared_ptr<CoreLogic::Characters::IEnemy> model,
                             const std::string& ai) {
  // Keeps the model alive, as the other Init stores only a raw pointer to it.
  model_ = std::move(model);
  std::shared_ptr<const EnemyAI> asset;
  try {
    asset = assets_.LoadAI(ai);
  } catch (const EnemyAIDataError& error) {
    // The enemy stands still rather than failing the battle.
    if (log_ != nullptr) log_->Error(error.what());
  }
  Init(view, model_.get(), std::move(asset));
}

void EnemyAIController::Init(EnemyController& view, CoreLogic::BattleLogic::IProjectileDamageApplier* model,
                             std::shared_ptr<const EnemyAI> ai) {
  enemyController_ = &view;
  damageApplier_ = model;
  ai_ = std::move(ai);
  behaviorIndex_ = -1;
  // Drops a running behaviour without its OnFinish; call Stop first to end it properly.
  currentBehavior_ = nullptr;
  currentPattern_ = ai_ ? &ai_->GetEnemyPattern() : nullptr;
}

void EnemyAIController::StartAI() {
  if (!ai_) return;
  // DoBehavior adds one before use, so -1 leads to the first behaviour.
  behaviorIndex_ = -1;
  DoBehavior();
}

void EnemyAIController::Tick(BehaviorUpdateType type) {
  // Either kind of tick takes up a postponed start, before the update, so the new behaviour can be
  // updated in the same tick.
  if (starter_.TakePending()) DoBehavior();
  if (currentBehavior_ != nullptr && currentBehavior_->Type() == type)
    currentBehavior_->OnUpdate(FinishFor(run_), Context());
}

void EnemyAIController::TogglePause(bool state) {
  if (currentBehavior_ == nullptr) return;
  if (state)
    currentBehavior_->OnPause(Context());
  else
    currentBehavior_->OnResume(Context());
}

void EnemyAIController::Stop() {
  // Otherwise a postponed start could still begin a behaviour after the stop.
  starter_.Cancel();
  if (currentBehavior_ == nullptr) return;
  const EnemyBehavior* finished = currentBehavior_;
  // Cleared before OnFinish, so a finish call made from inside it does nothing.
  currentBehavior_ = nullptr;
  ++run_;
  finished->OnFinish(Context());
}

void EnemyAIController::DoBehavior() {
  starter_.Start([this] {
    ++behaviorIndex_;
    // With 3 behaviours, index 3 exceeds 2: the index returns to 0 and a new pattern is drawn.
    while (behaviorIndex_ > currentPattern_->BehaviorsCount() - 1) {
      behaviorIndex_ = 0;
      currentPattern_ = &ai_->GetEnemyPattern();
    }
    if (EnemyBehaviorData* data = enemyController_->Data()) data->Reset();
    // The behaviour and its run number are set before OnStart, which may call finish at once.
    currentBehavior_ = &currentPattern_->GetBehavior(behaviorIndex_);
    ++run_;
    currentBehavior_->OnStart(FinishFor(run_), Context());
  });
}

void EnemyAIController::DoFinishBehavior(uint64_t run) {
  // If run 5 was stopped, `run_` is already 6 and its late callback ends here.
  if (run != run_ || currentBehavior_ == nullptr) return;
  const EnemyBehavior* finished = currentBehavior_;
  currentBehavior_ = nullptr;
  ++run_;
  finished->OnFinish(Context());
  DoBehavior();
}

BehaviorContext EnemyAIController::Context() const {
  // Needs `ai_`; callers come here only with a current behaviour, which implies one.
  return BehaviorContext{*enemyController_, damageApplier_, ai_->Random().places, tweens_.get()};
}

FinishCallback EnemyAIController::FinishFor(uint64_t run) {
  return [self = std::weak_ptr<EnemyAIController*>(self_), run] {
    if (const auto runner = self.lock()) (*runner)->DoFinishBehavior(run);
  };
}

EnemyAIControllerFactory::EnemyAIControllerFactory(
    const Engine::Resources& resources, Engine::Log* log, uint32_t seed,
    std::shared_ptr<Engine::Tween::TweenManager> tweens,
    std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets,
    std::shared_ptr<Battle::EnvironmentEffects::EnvironmentEffectsAssets> effectsAssets)
    : assets_(resources, seed, std::move(shootingAssets), std::move(effectsAssets)),
      log_(log),
      tweens_(std::move(tweens)) {}

std::unique_ptr<IEnemyAIController> EnemyAIControllerFactory::Create() {
  // The runner refers to this factory's `assets_`, so the factory must outlive it.
  return std::make_unique<EnemyAIController>(assets_, log_, tweens_);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
