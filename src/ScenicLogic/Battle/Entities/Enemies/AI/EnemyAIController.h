// The runner of one enemy life: plays the behaviours of the current pattern one after another and,
// after the last, draws the next pattern by weight, for as long as the enemy lives. Behaviours that end
// at once are followed in a loop, never by recursion, with a cap of starts per tick; each run has its
// own finish callback, which does nothing once its run is over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Entities/BehaviorStarter.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAI.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"

namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

class EnemyAIController final : public IEnemyAIController {
 public:
  // Behaviours started within one tick (or one StartAI) at most; the rest start at the next tick.
  static constexpr int32_t kMaxStartsPerTick = BehaviorStarter::kMaxStartsPerTick;

  // `assets` must outlive this; `log` (may be null) hears of AI data that cannot be played; `tweens` (may
  // be null) moves the jumps.
  EnemyAIController(EnemyAIAssets& assets, Engine::Log* log,
                    std::shared_ptr<Engine::Tween::TweenManager> tweens = nullptr);

  void Init(EnemyController& view, std::shared_ptr<CoreLogic::Characters::IEnemy> model,
            const std::string& ai) override;
  // Binds an already loaded AI asset.
  void Init(EnemyController& view, CoreLogic::BattleLogic::IProjectileDamageApplier* model,
            std::shared_ptr<const EnemyAI> ai);
  void StartAI() override;
  void Tick(BehaviorUpdateType type) override;
  void TogglePause(bool state) override;
  void Stop() override;

  [[nodiscard]] const EnemyBehavior* CurrentBehavior() const { return currentBehavior_; }
  [[nodiscard]] const EnemyPattern* CurrentPattern() const { return currentPattern_; }

 private:
  void DoBehavior();
  void DoFinishBehavior(uint64_t run);
  [[nodiscard]] BehaviorContext Context() const;
  [[nodiscard]] FinishCallback FinishFor(uint64_t run);

  EnemyAIAssets& assets_;
  Engine::Log* log_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<const EnemyAI> ai_;
  const EnemyPattern* currentPattern_ = nullptr;
  int32_t behaviorIndex_ = -1;
  const EnemyBehavior* currentBehavior_ = nullptr;
  EnemyController* enemyController_ = nullptr;
  std::shared_ptr<CoreLogic::Characters::IEnemy> model_;
  CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier_ = nullptr;
  // Counts behaviour runs; a finish callback acts only for the run it was made for.
  uint64_t run_ = 0;
  BehaviorStarter starter_;
  // Keeps callbacks made for this runner from acting after it is gone.
  std::shared_ptr<EnemyAIController*> self_ = std::make_shared<EnemyAIController*>(this);
};

// Makes the runners of the battle's enemies over one set of loaded AI assets.
class EnemyAIControllerFactory final : public IEnemyAIControllerFactory {
 public:
  // The asset caches may be none: the behaviours' shots and effects are then read from `resources`.
  EnemyAIControllerFactory(
      const Engine::Resources& resources, Engine::Log* log, uint32_t seed,
      std::shared_ptr<Engine::Tween::TweenManager> tweens,
      std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets = nullptr,
      std::shared_ptr<Battle::EnvironmentEffects::EnvironmentEffectsAssets> effectsAssets = nullptr);
  [[nodiscard]] std::unique_ptr<IEnemyAIController> Create() override;
  [[nodiscard]] EnemyAIAssets& Assets() { return assets_; }

 private:
  EnemyAIAssets assets_;
  Engine::Log* log_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
