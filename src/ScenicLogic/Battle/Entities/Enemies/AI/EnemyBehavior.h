// The base of every enemy behaviour: an authored asset shared by all enemies that run it, keeping no
// state of its own (each enemy's lives on its blackboard), started, updated at its own rate, paused and
// finished by the enemy's behaviour runner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Entities/BehaviorFields.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/BehaviorUpdateType.h"
#include "ScenicLogic/Common/AnimatorParameter.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IProjectileDamageApplier;
}
namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {
class EnvironmentEffectsAssets;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyAnimationController;
class EnemyController;
}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

// Where behaviours load the shot, aim and effect assets their fields name.
struct BehaviorAssets {
  Battle::Shooting::ShootingAssets& shooting;
  Battle::EnvironmentEffects::EnvironmentEffectsAssets& effects;
};

// Ends the behaviour run it was handed for; does nothing once that run is over.
using FinishCallback = std::function<void()>;

// What a behaviour acts on: the enemy, its rules-side damage applier, its AI's generator and the
// scene's tweens (none where the battle has none: jumps then land at once).
struct BehaviorContext {
  EnemyController& view;
  CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier = nullptr;
  Engine::Random& random;
  Engine::Tween::TweenManager* tweens = nullptr;
};

// The fixed step and the frame's step of the enemy's world, in seconds.
[[nodiscard]] float FixedStep(const BehaviorContext& context);
[[nodiscard]] float FrameStep(const BehaviorContext& context);

class EnemyBehavior {
 public:
  virtual ~EnemyBehavior() = default;

  [[nodiscard]] virtual BehaviorUpdateType Type() const = 0;
  [[nodiscard]] virtual bool IsUseNavigation() const = 0;
  virtual void OnStart(const FinishCallback& finish, const BehaviorContext& context) const;
  virtual void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const = 0;
  virtual void OnFinish(const BehaviorContext& context) const;
  virtual void OnPause(const BehaviorContext& context) const;
  virtual void OnResume(const BehaviorContext& context) const;

  // Reads the authored fields through the kind's field list, from a new asset's values; throws
  // std::invalid_argument naming the key for a value of the wrong kind or one that cannot work.
  void Read(const nlohmann::ordered_json& json);
  // The checks of a read, on the values it left (each kind adds its own, then asks its base); throws
  // Common::Json::JsonReadError within the key.
  virtual void AfterJsonRead() {}
  // After Read: loads the shot and aim assets the fields name; throws std::invalid_argument for one that
  // names nothing. The base names none.
  virtual void ResolveAssets(BehaviorAssets& /*assets*/) {}
  // The names of the pooled objects this behaviour's attacks take (projectiles, their end effects,
  // environment effects), repeats and empty names included, so a stage can prepare them. None here.
  [[nodiscard]] virtual std::vector<std::string> GetPoolItems() const { return {}; }

  static void SetupAnimations(EnemyAnimationController* controller,
                              const std::vector<ScenicLogic::Common::AnimatorParameter>& parameters);
  static void SetupAnimationSpeed(EnemyController& view, float value);
  void DidFinishAnimation(EnemyController& view) const;

  std::vector<ScenicLogic::Common::AnimatorParameter> startAnimatorParameters;
  std::vector<ScenicLogic::Common::AnimatorParameter> finishAnimatorParameters;

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<EnemyBehavior>& JsonFields();

 protected:
  // What a new asset holds where a kind's members start otherwise (the parameter lists of movers and
  // attackers); set before the fields are read.
  virtual void SetNewAssetValues() {}
  // Reads `json` through the kind's own list: each kind with fields of its own derives
  // through BehaviorFields::ReadsOwnFields, which reads the kind's list.
  virtual void ReadFields(const nlohmann::ordered_json& json);
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
