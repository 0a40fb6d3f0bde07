// `PatrolmanController`: the battle view of a mercenary's patrolman, an armed ally of the chapter world.
// `Inject` builds its rules-side character; `SetPatrolmanBehaviour` sends it round its post's patrol path
// for ever (ghost look), `SetAltarBehaviour` walks it once along a path to its altar place (altar look),
// where it stands. At every tick it looks for the closest enemy within its attack range.
//
// Behaviours that end at once are followed in a loop, never by recursion (the starter shared with enemies
// and pets); each run has its own finish callback, which does nothing once its run is over. A new
// behaviour set drops the running behaviour without its finish.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Characters/Patrolman.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Entities/BehaviorStarter.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAI.h"
#include "ScenicLogic/Battle/Entities/PatrolmanBehaviorData.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleManager;
}
namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Animation {
class Animator;
}
namespace TW::RH::ScenicLogic::Battle::Player {
class IEnemiesManager;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}

namespace TW::RH::ScenicLogic::Battle::Entities {

class PatrolmanController final : public Characters::CharacterControllerOf<CoreLogic::Characters::Patrolman> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.PatrolmanController";
  static constexpr float DefaultAttackRange = 10.0f;

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<PatrolmanController>& JsonFields();

  PatrolmanController();
  ~PatrolmanController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Builds the rules-side patrolman of `damage` on the battle, and takes the enemies and the projectile
  // pools of the scene. The base's Init is not run: a patrolman has no health to follow.
  void Inject(CoreLogic::BattleLogic::IBattleManager& battleManager, int32_t damage);
  // The looping patrol along `points`, with the patrolling look.
  void SetPatrolmanBehaviour(const std::vector<Engine::Transform*>& points);
  // The altar pattern once along `path` (not looping), with the altar look.
  void SetAltarBehaviour(const std::vector<Engine::Transform*>& path);
  void ChangeDamage(int32_t damage);
  // Ends the tick and sets the idle animation; the running behaviour is not finished.
  void Stop();
  void StartPatterns();
  void UpdateMercenaryVisual(bool isReincarnated);
  void PlayReincarnationEffect();

  [[nodiscard]] PatrolmanBehaviorData* Data() const { return data_.get(); }
  [[nodiscard]] Player::PlayerAnimationController* AnimationController() const;
  // The model's animator; none without one.
  [[nodiscard]] Engine::Animation::Animator* Animator() const;
  [[nodiscard]] float AttackRange() const { return attackRange_; }
  [[nodiscard]] bool IsPatrolBehaviour() const { return isPatrolBehaviour_; }
  [[nodiscard]] const PatrolmanBehavior* CurrentBehavior() const { return currentBehavior_; }
  [[nodiscard]] const PatrolmanPattern* CurrentPattern() const { return currentPattern_; }
  [[nodiscard]] int32_t BehaviorIndex() const { return behaviorIndex_; }
  // Whether the ticks still run (the finished altar behaviour keeps its tick).
  [[nodiscard]] bool IsTicking() const { return tick_.has_value(); }

  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  void Unsubscribe() override;

 private:
  void ChooseSet(bool patrol, const std::vector<Engine::Transform*>& points);
  void DoBehavior();
  void EnterBehaviour();
  void DoFinishBehavior(uint64_t run);
  [[nodiscard]] PatrolmanFinishCallback FinishFor(uint64_t run);
  void Tick(BehaviorUpdateType type);
  void LoadAI();

  std::string ai_;
  Engine::Handle<Player::PlayerAnimationController> animationController_;
  float attackRange_ = DefaultAttackRange;
  Engine::Handle<Engine::GameObject> ghostSkin_;
  Engine::Handle<Engine::GameObject> slaveSkin_;
  Engine::Handle<Engine::Particles::ParticleSystem> ghostEffect_;
  Engine::Handle<Engine::Particles::ParticleSystem> reincarnationEffect_;
  Engine::Handle<LevelBuilder::BattleAssetItem> assetItem_;
  Engine::Handle<Engine::Physics::Rigidbody> rigidbody_;

  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<const PatrolmanAI> aiAsset_;
  std::unique_ptr<PatrolmanBehaviorData> data_;
  const PatrolmanPattern* currentPattern_ = nullptr;
  const PatrolmanBehavior* currentBehavior_ = nullptr;
  int32_t behaviorIndex_ = -1;
  bool isPatrolBehaviour_ = true;
  // The tick the running behaviour is updated in; none while stopped.
  std::optional<BehaviorUpdateType> tick_;
  Player::IEnemiesManager* enemiesManager_ = nullptr;
  std::shared_ptr<Battle::Shooting::ProjectileManager::PoolTableType> projectilePool_;
  CoreLogic::BattleLogic::IBattleManager* battleManager_ = nullptr;
  uint64_t run_ = 0;
  BehaviorStarter starter_;
  // Keeps callbacks made for this patrolman from acting after it is gone.
  std::shared_ptr<PatrolmanController*> self_ = std::make_shared<PatrolmanController*>(this);
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities
