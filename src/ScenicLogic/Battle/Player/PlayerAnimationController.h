// `PlayerAnimationController`: the only writer of the hero's animator parameters (the patrolmen carry it
// too). The animation set belongs to the equipped weapon; the battle code never plays clips by name, it
// writes this fixed vocabulary. It turns the hero's attack interval into clip speeds and decides whether
// a shot waits for the attack clip's event or leaves at once (super fast attacks).
//
// Every write is skipped silently while the animator is missing or its object is inactive; the fields
// here (`CanShoot`, `FastAttack`, `SuperFast`) follow the calls all the same.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"

namespace TW::RH::ScenicLogic::Battle::Player {

class AnimationEvents;

class PlayerAnimationController final : public Engine::Component, public IPlayerAnimationController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.PlayerAnimationController";
  // Seconds: the shortest attack the clip may be squeezed into, and the time the aim clip is squeezed into.
  static constexpr float MinAttackClipLength = 0.2f;
  static constexpr float AimDuration = 0.2f;

  static constexpr std::string_view SpawnKey = "is_spawn";
  static constexpr std::string_view MoveSpeedKey = "move_speed";
  static constexpr std::string_view AttackStateKey = "is_attack_state";
  static constexpr std::string_view AttackKey = "is_attack";
  static constexpr std::string_view AttackSpeedKey = "attack_speed";
  static constexpr std::string_view FastAttackSpeedKey = "is_fast_attack";
  static constexpr std::string_view DeathKey = "is_dead";
  static constexpr std::string_view CanShootKey = "can_shoot";
  static constexpr std::string_view AimSpeedKey = "aim_speed";
  static const int32_t SpawnKeyHash;
  static const int32_t MoveSpeedKeyHash;
  static const int32_t AttackStateKeyHash;
  static const int32_t AttackKeyHash;
  static const int32_t AttackSpeedHash;
  static const int32_t FastAttackSpeedHash;
  static const int32_t DeathKeyHash;
  static const int32_t CanShootKeyHash;
  static const int32_t AimSpeedKeyHash;
  static const int32_t HorizontalHash;
  static const int32_t VerticalHash;
  static const int32_t SuperFastHash;
  static const int32_t IsThrowAttack;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PlayerAnimationController>& JsonFields();

  // Takes the animator and the event relay of its own object.
  void Awake() override;

  // Installs a weapon's animation set: the first clip whose name ends "Start" gives the aim length, the
  // first ending "End" the attack length; a length not found keeps its last value.
  void Initialize(std::shared_ptr<const Engine::Animation::AnimationSet> set);

  void SetSpawn() override;
  void SetRun() override;
  // Stops the run and drops an attack trigger not yet consumed.
  void SetIdle() override;
  void SetMoveDirection(float horizontal, float vertical) override;
  void SetDead() override;
  void Revive() override;
  void SetAttackState(bool state);
  void SetCanShoot(bool value);
  void SetThrowAttack(bool value);
  void SetSuperFast(bool value);
  // The hero's interval between shots and the weapon's speed, both in seconds (see the .cpp).
  void SetAttackSpeed(float playerAttackSpeed, float weaponAttackSpeed);
  void SetAttackSpeed(float attackClipSpeed);
  // One attack: the attack trigger, whose clip raises the shot event; in super fast mode no trigger,
  // and the shot leaves at once while shooting is allowed.
  void SetAttack();

  [[nodiscard]] Engine::Animation::Animator* Animator() const { return animator_.Get(); }
  [[nodiscard]] bool SuperFast() const { return superFast_; }
  [[nodiscard]] bool CanShoot() const { return canShoot_; }
  [[nodiscard]] bool FastAttack() const { return fastAttack_; }
  [[nodiscard]] float AttackClipLength() const { return attackClipLength_; }
  [[nodiscard]] float AimClipLength() const { return aimClipLength_; }

 private:
  // The animator when writes reach it, else none.
  [[nodiscard]] Engine::Animation::Animator* Writable() const;

  Engine::Handle<Engine::Animation::Animator> animator_;
  Engine::Handle<AnimationEvents> events_;
  float attackClipLength_ = 0.8f;
  float aimClipLength_ = 0.2f;
  bool canShoot_ = false;
  bool fastAttack_ = false;
  bool superFast_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
