// The scene-side view of one enemy. Views are pooled; each time one is taken from its pool it is bound
// to a fresh rules-side enemy (`Init`), stands frozen until `StartAI`, then runs its behaviours, takes
// hits, hurts the hero on contact, is knocked back, plays its death and goes back to its pool.
//
// One life: the blackboard (`Data`), the knockback mover and the behaviour runner are made anew at every
// `Init`, and every timer the view starts (the heroic look, the contact interval, its effects' delays)
// belongs to that life: the next `Init` ends whatever the last life left armed. The view itself, its
// parts, its world bars and `DividedEnemies` outlive the lives.
//
// The death: `OnDied` (from the model) raises `Died`, shows the last hit, stops the enemy
// (`ProcessDie`), then tells the bus (`MonsterKilledEvent`, boss records, a shake for a critical hit)
// unless a patrolman killed it. The corpse goes when both the death effect and the death animation
// have reported (a missing effect or animation counts as reported); then `DieFinished` is raised and
// the view returns to its pool.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Characters/Enemy.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/DamageEffect/IFreezable.h"
#include "ScenicLogic/Battle/Entities/Enemies/CollisionDamageDetector.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemySettings.h"
#include "ScenicLogic/Battle/Entities/Enemies/KnockbackController.h"
#include "ScenicLogic/Battle/Entities/Enemies/SelectionController.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/SpawnSystem/ISpawnableEnemy.h"
#include "ScenicLogic/TamberWorks/EnemyInfoPanel.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyController final : public Characters::CharacterControllerOf<CoreLogic::Characters::IEnemy>,
                              public IHolyTouchHolder,
                              public TW::RH::ScenicLogic::Battle::DamageEffect::IFreezable,
                              public Engine::Physics::IContactReceiver,
                              public SpawnSystem::ISpawnableEnemy {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemyController";
  // Seconds between the binding and the heroic look.
  static constexpr float HeroicDelay = 0.25f;

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<EnemyController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Binds the view to a new rules-side enemy (an IEnemy, else std::invalid_argument); needs the battle's
  // hero. The enemy stands frozen (animation speed 0, kinematic body) until StartAI.
  void Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model) override;
  void StartAI();
  // Stands the enemy frozen again, as before StartAI, until the next StartAI.
  void StopAI();
  void Select();
  void Deselect();
  // Clears the blackboard's motion and stops the body.
  void StopMovement();
  // Hands the drop to the loot spawner at the view's position.
  void DropLoot(const CoreLogic::Loot::Loot& loot);
  // Pauses (true) or resumes the current behaviour.
  void ToggleFreeze(bool state) override;
  void RemoveEffects();
  // Untouchable (true: no colliders, no health bar, no ring, no contact damage) or normal.
  void ToggleIgnore(bool state);
  // One contact hit on the hero, while a behaviour moves the enemy.
  void SetCollisionDamage();
  void Divide();
  void DivideOnEnemy(EnemyController& enemy);
  // The boss's health goes to the battle HUD.
  void SetBossHpBar();
  // Starts the death, or returns a view that is no longer alive to its pool at once.
  void ProcessDie() override;
  // Removes the enemy without its death: no effect, no animation, no bus record.
  void DisableAndReturnToPool() override;

  // What spawning reads and raises.
  [[nodiscard]] Vector3 SpawnPosition() const override;
  [[nodiscard]] bool IsBoss() const override { return enemySettings_.isBoss; }
  [[nodiscard]] Signal<>& SpawnDied() override { return Died; }
  [[nodiscard]] Signal<>& SpawnDisabled() override { return Disabled; }
  [[nodiscard]] std::vector<SpawnSystem::ISpawnableEnemy*> LiveDividedEnemies() const override;
  void ClearDividedEnemies() override { dividedEnemies_.clear(); }

  [[nodiscard]] Engine::Transform& Transform() const { return GetTransform(); }
  [[nodiscard]] IEnemyAttackController* AttackController() const { return attackController_.Get(); }
  [[nodiscard]] const EnemySettings& EnemySetting() const { return enemySettings_; }
  // A copy for the enemy model: the model outlives its view's use of it and must not keep the view alive.
  [[nodiscard]] std::shared_ptr<const CoreLogic::Characters::IEnemySettings> SharedSettings();
  [[nodiscard]] EnemyAnimationController* AnimationController() const { return animationController_.Get(); }
  [[nodiscard]] EnemyFxController* FxController() const;
  [[nodiscard]] CoreLogic::BattleLogic::IProjectileDamageApplier* ProjectileDamageApplier() const;
  [[nodiscard]] CoreLogic::BattleLogic::ActiveEffects::IEffectReceiver* EffectDamageReceiver() const;
  [[nodiscard]] CoreLogic::BattleLogic::ICollisionDamageReciever* CollisionDamageReceiver() const;
  // None while unbound.
  [[nodiscard]] const CoreLogic::Characters::EnemyData* EnemyData() const;
  [[nodiscard]] IHolyEffectController* HolyEffectController() const override {
    return holyEffectController_.Get();
  }
  // None while unbound.
  [[nodiscard]] EnemyBehaviorData* Data() const { return data_.get(); }
  [[nodiscard]] KnockbackController* Knockback() const { return knockbackController_.get(); }
  [[nodiscard]] bool IsIgnoring() const { return isIgnoring_; }
  [[nodiscard]] bool IsAlive() const { return isAlive_; }
  [[nodiscard]] std::vector<Engine::Handle<EnemyController>>& DividedEnemies() { return dividedEnemies_; }
  [[nodiscard]] Engine::Physics::Rigidbody* Body() const { return rigidbody_.Get(); }
  [[nodiscard]] Engine::Physics::Collider* MoveCollider() const { return moveCollider_.Get(); }
  [[nodiscard]] Engine::Physics::Collider* CollisionCollider() const { return collisionCollider_.Get(); }
  [[nodiscard]] TamberWorks::EnemyInfoPanel* InfoPanel() const { return infoPanel_.Get(); }
  [[nodiscard]] SelectionController* Selection() const { return selectionController_.Get(); }

  [[nodiscard]] bool IsEnemyView() const override { return true; }
  [[nodiscard]] std::string_view EnemyAssetId() const override;
  [[nodiscard]] Engine::Physics::Collider* EnemyCollider() const override { return collisionCollider_.Get(); }

  Signal<> Disabled;
  Signal<EnemyController&> OnDivided;
  Signal<EnemyController&> DieFinished;

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // A wall touched: its normal, snapped to an axis, joins the bounces once.
  void OnCollisionEnter(const Engine::Physics::Collision& collision) override;

 protected:
  void OnAwake() override;
  void OnDied(HitType type, const HitInfo& hitInfo) override;
  void OnDamageReceived(float count, float realCount, HitType type, const HitInfo& hitInfo) override;
  void OnKnockBackReceived(const Vector3& position, float distance) override;

 private:
  void Stop();
  void ReturnToPool();
  void DieFxFinished();
  void DieAnimationFinished();
  void ProcessDieFinished();
  void ProcessDieFXFinished();
  void ToggleColliders(bool value);
  Engine::Tasks::Task<void> StartHeroicTransformation(Engine::Tasks::CancellationToken life);
  void PlayHaptic();

  Engine::Handle<TamberWorks::EnemyInfoPanel> infoPanel_;
  Engine::Handle<Engine::Physics::Rigidbody> rigidbody_;
  Engine::Handle<Engine::Physics::Collider> moveCollider_;
  Engine::Handle<Engine::Physics::Collider> collisionCollider_;
  std::string ai_;
  Engine::Handle<EnemyAnimationController> animationController_;
  EnemySettings enemySettings_;
  Engine::Handle<CollisionDamageDetector> collisionDamageDetector_;
  Engine::Handle<EnemyHeroicViewController> heroicViewController_;
  Engine::Handle<LevelBuilder::AssetItem> assetItem_;
  Engine::Handle<SelectionController> selectionController_;
  Engine::Handle<Engine::GameObject> shadow_;
  Common::InterfaceHandle<IEnemyAttackController> attackController_;
  Common::InterfaceHandle<IHolyEffectController> holyEffectController_;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<IEnemyAIControllerFactory> aiFactory_;
  std::unique_ptr<IEnemyAIController> aiController_;
  std::unique_ptr<KnockbackController> knockbackController_;
  std::unique_ptr<EnemyBehaviorData> data_;
  Engine::Handle<Audio::EnemyAudioController> enemyAudioController_;
  Engine::Handle<Player::PlayerController> hero_;
  Engine::Tasks::CancellationSource life_;
  Connection dieAnimationFinished_;
  Connection lootDropped_;
  std::vector<Engine::Handle<EnemyController>> dividedEnemies_;
  bool isDieEffectFinish_ = false;
  bool isDieAnimationFinish_ = false;
  bool isIgnoring_ = false;
  bool isAlive_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
