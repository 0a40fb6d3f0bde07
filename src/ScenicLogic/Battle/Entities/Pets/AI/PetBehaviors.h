// The behaviours a pet's patterns are made of: authored assets shared by every pet that runs them, keeping
// no state of their own (each pet's lives on its blackboard). The pet's runner starts one, updates it at
// its own rate (`OnPauseUpdate` while it does not play) until it calls its finish callback, then
// finishes it.
//
//   Idle               stands still for `Duration` seconds
//   FollowingMovement  walks to a random point near the anchor, or runs back to it when left behind
//   ToPlayerMovement   waits `delay`, then walks to a point near where the anchor was
//   AimingShooting     turns to the target and plays its shot sequence; ends with it or with the target
//   CollisionAttack    a charge with a contact effect under one of the pet's emitters
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "ScenicLogic/Battle/Entities/BehaviorFields.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/BehaviorUpdateType.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Common/AnimatorParameter.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IProjectileDamageApplier;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {
class PetController;
class PetAnimationController;
}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI {

using BehaviorUpdateType = Enemies::AI::BehaviorUpdateType;
// Ends the behaviour run it was handed for; does nothing once that run is over.
using FinishCallback = std::function<void()>;

class PetBehavior {
 public:
  virtual ~PetBehavior() = default;

  [[nodiscard]] virtual BehaviorUpdateType Type() const = 0;
  [[nodiscard]] virtual bool IsUseNavigation() const = 0;
  // Plays from here: the blackboard's playing flag, then the start parameters.
  virtual void OnStart(const FinishCallback& finish, PetController& pet,
                       CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const;
  virtual void OnUpdate(const FinishCallback& finish, PetController& pet) const = 0;
  virtual void OnFinish(PetController& pet) const;
  virtual void OnPauseUpdate(PetController& /*pet*/) const {}
  virtual void OnPause(PetController& pet) const;
  virtual void OnResume(PetController& pet) const;

  // Reads the authored fields through the kind's field list, from a new asset's values; throws
  // std::invalid_argument naming the key for a value of the wrong kind or one that cannot work.
  void Read(const nlohmann::ordered_json& json);
  // The checks of a read, on the values it left (each kind adds its own, then asks its base); throws
  // Common::Json::JsonReadError within the key.
  virtual void AfterJsonRead() {}

  static void SetupAnimations(PetAnimationController* controller,
                              const std::vector<ScenicLogic::Common::AnimatorParameter>& parameters);
  static void SetupAnimationSpeed(PetController& pet, float value);
  void DidFinishAnimation(PetController& pet) const;

  std::vector<ScenicLogic::Common::AnimatorParameter> startAnimatorParameters;
  std::vector<ScenicLogic::Common::AnimatorParameter> finishAnimatorParameters;

  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<PetBehavior>& JsonFields();

 protected:
  // What a new asset holds where a kind's members start otherwise; set before the fields are read.
  virtual void SetNewAssetValues() {}
  // Reads `json` through the kind's own list: each kind with fields of its own derives
  // through BehaviorFields::ReadsOwnFields, which reads the kind's list.
  virtual void ReadFields(const nlohmann::ordered_json& json);
  // The frame's (Late) or the physics step's (Fixed) time, in seconds.
  [[nodiscard]] float StepTime(PetController& pet) const;
};

// Ticked once per frame; a new asset triggers "on_attack" at its start and its finish.
class AttackPetBehavior : public PetBehavior {
 public:
  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Late; }
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  // An empty list stands for the new asset's.
  void AfterJsonRead() override;

 protected:
  void SetNewAssetValues() override;
};

// Ticked at every physics step; a new asset sets "move_speed" 1 at its start and 0 at its finish.
class MovePetBehavior : public PetBehavior {
 public:
  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Fixed; }
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnFinish(PetController& pet) const override;
  // An empty list stands for the new asset's.
  void AfterJsonRead() override;

  // A random reachable point within `radius` of `position`, at its height.
  [[nodiscard]] static Vector3 GetEmptyPoint(PetController& pet, const Vector3& position, float radius);

 protected:
  void SetNewAssetValues() override;
  // One step toward the blackboard's target point at its move speed, turning toward it.
  void MoveStep(PetController& pet, float dx, float dz, float rotationSpeed) const;
};

class IdlePetBehavior : public BehaviorFields::ReadsOwnFields<IdlePetBehavior, PetBehavior> {
 public:
  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Late; }
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<IdlePetBehavior>& JsonFields();

  float Duration = 0.0f;
};

class Idle final : public IdlePetBehavior {
 public:
  void OnUpdate(const FinishCallback& finish, PetController& pet) const override;
};

class AimingShooting final : public BehaviorFields::ReadsOwnFields<AimingShooting, AttackPetBehavior> {
 public:
  void OnStart(const FinishCallback& finish, PetController& pet,
               CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const override;
  void OnUpdate(const FinishCallback& finish, PetController& pet) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<AimingShooting>& JsonFields();

  float distanceToPlayer = 5.0f;
  Battle::Shooting::AssetReference<Battle::Shooting::ShotSequence> shotSequence;
  float rotationSpeed = 5.0f;
};

class CollisionAttack final : public BehaviorFields::ReadsOwnFields<CollisionAttack, AttackPetBehavior> {
 public:
  void OnStart(const FinishCallback& finish, PetController& pet,
               CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const override;
  void OnUpdate(const FinishCallback& finish, PetController& pet) const override;
  void OnFinish(PetController& pet) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<CollisionAttack>& JsonFields();

  float distanceToPlayer = 5.0f;
  float startDelay = 0.0f;
  float duration = 0.0f;
  float finishDelay = 1.0f;
  std::string effect;
  std::string emitterId;
};

class FollowingMovement final : public BehaviorFields::ReadsOwnFields<FollowingMovement, MovePetBehavior> {
 public:
  void OnStart(const FinishCallback& finish, PetController& pet,
               CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const override;
  void OnUpdate(const FinishCallback& finish, PetController& pet) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<FollowingMovement>& JsonFields();

  float radiusToFollowWalk = 5.0f;
  float radiusToFollowRun = 2.0f;
  float walkSpeed = 1.0f;
  float runSpeed = 9.0f;
  float rotationSpeed = 5.0f;
  float durationMin = 1.0f;
  float durationMax = 3.0f;
};

class ToPlayerMovement final : public BehaviorFields::ReadsOwnFields<ToPlayerMovement, MovePetBehavior> {
 public:
  void OnStart(const FinishCallback& finish, PetController& pet,
               CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const override;
  void OnUpdate(const FinishCallback& finish, PetController& pet) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<ToPlayerMovement>& JsonFields();

  float delay = 1.0f;
  float radiusToFollow = 2.0f;
  float moveSpeed = 9.0f;
  float rotationSpeed = 5.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI
