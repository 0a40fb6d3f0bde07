// The hero's view in battle, bound to the rules-side hero of the run. It owns his companions (movement,
// shooting, animation, sounds, abilities, wall and water reactions, damage cooldown, weapon view), is
// placed by the hero spawner and runs his step once per physics step: choose the target, start or stop
// shooting, read the stick, move, turn and animate. Each frame it regenerates his health. It turns the
// rules side's death, rise, heal and level-up into effects, sounds, input changes and bus events, and
// heals him while he stands in the home base.
//
// Order of set-up: `Initialize` (the stage loader, on the still inactive hero), `SetEnemiesManager`,
// `SetPlayerInput` (the battle interface), then activation (the battle scene root), then `Set` (the
// spawner) starts the step loop from the next physics step. `Set` without an input places him only.
//
// Events pushed: PlayerDeath, PlayerRiseStarted, PlayerRiseFinished. Handled: StatsUpgradedEvent (move
// speed), ReturnToBaseEvent, LeaveFromBaseEvent, StartUltimateAbility, StopUltimateAbility.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Abilities/AbilitiesEvents.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Player/DamageCooldownController.h"
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/Player/PlayerInput.h"
#include "ScenicLogic/Battle/WorldEvents.h"

namespace TW::RH::ScenicLogic::Battle::Player {

// The view's steering state (not the rules side's saved hero record).
enum class PlayerState : int32_t { Idle = 0, Move = 1 };

class PlayerController final
    : public Characters::CharacterControllerOf<CoreLogic::Characters::IPlayerCharacter> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.PlayerController";
  // A held stick this close to its centre ends the step before the velocity reset.
  static constexpr float kCentreSquaredLength = 1e-10f;
  // The home base heals once per this many seconds of game time.
  static constexpr double kBaseHealPeriod = 1.0;
  static constexpr std::string_view kPetTag = "Pet";

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PlayerController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Binds the battle run's hero and prepares his companions; once, before `Set`. `characteristics`
  // gives the base move speed.
  void Initialize(const std::shared_ptr<CoreLogic::Characters::PlayerCharacter>& model,
                  const CoreLogic::Characteristics::CharacteristicsManager& characteristics);
  void Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model) override;
  void SetEnemiesManager(IEnemiesManager* enemiesManager) { enemiesManager_ = enemiesManager; }
  void SetPlayerInput(std::shared_ptr<PlayerInput> input) { input_ = std::move(input); }
  // Places the hero at `position` (rotation reset) and restarts his step loop when he has an input.
  void Set(const Vector3& position);
  // A teleport: the hero's transform to `position`, every pet to his resulting position, and the camera
  // there at once rather than after a glide across the ground between.
  void TeleportWithPets(const Vector3& position);
  // Shows or hides his world health bar.
  void SetActiveHud(bool value);
  // Starts his step dust when the spawn move ends.
  void InitializeFx();
  void SetIdle();
  void OnStageLoaded();
  [[nodiscard]] std::vector<std::string> GetPoolItems() const;

  [[nodiscard]] PlayerState State() const { return state_; }
  void SetState(PlayerState state) { state_ = state; }
  [[nodiscard]] bool IsStepLoopRunning() const { return moveLoop_; }
  [[nodiscard]] PlayerInput* Input() const { return input_.get(); }

  [[nodiscard]] CoreLogic::BattleLogic::ICollisionDamageReciever* CollisionDamageReciever() const;
  [[nodiscard]] CoreLogic::Characteristics::BaseHealthCharacteristic* BaseHealthCharacteristic() const;
  [[nodiscard]] CoreLogic::BattleLogic::ActiveEffects::IEffectApplier* EffectApplier() const;
  // The effect component as the hero's; another kind of effect component is a programming error
  // (std::bad_cast); none without one.
  [[nodiscard]] IPlayerFxController* Fx() const;
  [[nodiscard]] IPlayerShootingController* ShootingController() const { return shooting_.Get(); }
  [[nodiscard]] IPlayerAnimationController* AnimationController() const { return animation_.Get(); }
  [[nodiscard]] Audio::PlayerAudioController* AudioController() const override { return audio_.Get(); }
  [[nodiscard]] CoreLogic::Equipment::WeaponType WeaponType() const;
  [[nodiscard]] Engine::GameObject* MovingCollider() const;
  [[nodiscard]] Moving::PlayerMovingController* Moving() const { return moving_.Get(); }
  [[nodiscard]] DamageCooldownController* DamageCooldown() const { return damageCooldownController_.Get(); }

  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnDied(HitType type, const HitInfo& hitInfo) override;
  void OnDamageReceived(float count, float realCount, HitType type, const HitInfo& hitInfo) override;

 private:
  void FindCompanions();
  void StopStepLoop() { moveLoop_ = false; }
  void Step();
  // The target within `range` of the base emitter, handed to the shooting; none without one.
  Characters::CharacterController* ChooseTarget(float range);
  [[nodiscard]] CoreLogic::Characteristics::HealthCharacteristic* HeroHealth() const;
  void OnRiseStart();
  void OnRiseFinished();
  void OnLevelUp();
  void ShowLevelUp();
  void OnStatUpgrade(const CoreLogic::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& event);
  void OnHeroReturnToBase(const ReturnToBaseEvent& event);
  void OnHeroLeaveBase(const LeaveFromBaseEvent& event);
  void OnStartUltimateAbility(const Abilities::StartUltimateAbility& event);
  void OnStopUltimateAbility(const Abilities::StopUltimateAbility& event);

  Engine::Handle<Moving::PlayerMovingController> moving_;
  Engine::Handle<Audio::PlayerAudioController> audio_;
  Engine::Handle<DamageCooldownController> damageCooldownController_;
  Engine::Handle<Engine::Transform> hpBartTarget_;
  Common::InterfaceHandle<IPlayerShootingController> shooting_;
  Common::InterfaceHandle<IPlayerAnimationController> animation_;
  Common::InterfaceHandle<IPlayerAbilitiesController> playerAbilitiesController_;
  Common::InterfaceHandle<IPlayerEnvironmentEffectsController> playerEnvironmentEffectsController_;
  Common::InterfaceHandle<IEquipmentWeaponController> equipmentWeaponController_;
  Common::InterfaceHandle<IEnemiesManager> enemiesManager_;
  Common::InterfaceHandle<IMobsWaveController> mobsWave_;
  IPlayerWorldHealthBar* worldHealthBar_ = nullptr;
  std::shared_ptr<PlayerInput> input_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Equipment::IEquipmentManager> equipmentManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  TW::RH::Common::Reactive::Disposable healSub_;
  PlayerState state_ = PlayerState::Idle;
  // The step loop: runs from the physics step after `loopFrom_` was set, with the range fixed then.
  bool moveLoop_ = false;
  int64_t loopFrom_ = 0;
  float loopRange_ = 0.0f;
  bool companionsFound_ = false;
  bool busSubscribed_ = false;

  Connection healedConnection_;
  Connection riseStartConnection_;
  Connection levelUpConnection_;
  Connection deferredLevelUp_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
