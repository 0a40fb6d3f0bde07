// A mercenary patrolman's conduct as authored: a patrol pattern (repeated for ever along a looping path)
// and an altar pattern (run once along the walk to its altar place), each an ordered list of shared
// behaviour assets. PatrolmanAIAssets loads them by content path and refuses data the runner could not
// play, as the enemies' and pets' loaders do.
//
//   BehaviorMoveToPoints    walks to the current move point (or along the whole path) by physics moves
//   BehaviorAimingShooting  turns to the target and plays its shot sequence; ends with it or with the target
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Entities/BehaviorFields.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/BehaviorUpdateType.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Common/AnimatorParameter.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IProjectileDamageApplier;
}
namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::Engine::Animation {
class Animator;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}

namespace TW::RH::ScenicLogic::Battle::Entities {

class PatrolmanController;

using BehaviorUpdateType = Enemies::AI::BehaviorUpdateType;
using PatrolmanFinishCallback = std::function<void()>;

// Behaviour data that cannot be played; the message starts with the asset's path.
class PatrolmanAIDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PatrolmanBehavior {
 public:
  virtual ~PatrolmanBehavior() = default;

  [[nodiscard]] virtual BehaviorUpdateType Type() const = 0;
  [[nodiscard]] virtual bool IsUseNavigation() const { return false; }
  // Fills what a new asset lacks.
  virtual void Reset() {}
  // Plays from here: the blackboard's playing flag, then the start parameters.
  virtual void OnStart(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman,
                       CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const;
  virtual void OnUpdate(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman) const = 0;
  virtual void OnFinish(PatrolmanController& patrolman) const;
  virtual void OnPauseUpdate(PatrolmanController& /*patrolman*/) const {}
  virtual void OnPause(PatrolmanController& patrolman) const;
  virtual void OnResume(PatrolmanController& patrolman) const;

  // Reads the authored fields through the kind's field list, then fills what they lack (Reset); throws
  // std::invalid_argument naming the key for a value of the wrong kind or one that cannot work.
  void Read(const nlohmann::ordered_json& json);
  // The checks of a read, on the values it left (each kind adds its own, then asks its base); throws
  // Common::Json::JsonReadError within the key.
  virtual void AfterJsonRead() {}

  static void SetupAnimations(Engine::Animation::Animator* animator,
                              const std::vector<ScenicLogic::Common::AnimatorParameter>& parameters);
  static void SetupAnimationSpeed(PatrolmanController& patrolman, float value);
  void DidFinishAnimation(PatrolmanController& patrolman) const;

  std::vector<ScenicLogic::Common::AnimatorParameter> startAnimatorParameters;
  std::vector<ScenicLogic::Common::AnimatorParameter> finishAnimatorParameters;

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<PatrolmanBehavior>& JsonFields();

 protected:
  // Reads `json` through the kind's own list: each kind with fields of its own derives
  // through BehaviorFields::ReadsOwnFields, which reads the kind's list.
  virtual void ReadFields(const nlohmann::ordered_json& json);
};

class BehaviorAimingShooting final
    : public BehaviorFields::ReadsOwnFields<BehaviorAimingShooting, PatrolmanBehavior> {
 public:
  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Late; }
  void OnStart(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman,
               CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const override;
  void OnUpdate(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<BehaviorAimingShooting>& JsonFields();

  Battle::Shooting::AssetReference<Battle::Shooting::ShotSequence> shotSequence;
  float rotationSpeed = 5.0f;
};

class BehaviorMoveToPoints final
    : public BehaviorFields::ReadsOwnFields<BehaviorMoveToPoints, PatrolmanBehavior> {
 public:
  // Within this distance, in units, a point counts as reached.
  static constexpr float kArrivalDistance = 1.0f;

  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Fixed; }
  // Without parameters: "move_speed" 1 at the start and 0 at the finish.
  void Reset() override;
  void OnStart(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman,
               CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const override;
  void OnUpdate(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<BehaviorMoveToPoints>& JsonFields();

  // Seconds; not read by the walk.
  float delay = 1.0f;
  // Units per second.
  float moveSpeed = 9.0f;
  float rotationSpeed = 5.0f;
  bool moveAllPathBeforeCallback = false;
};

class PatrolmanPattern {
 public:
  // PatrolmanAIDataError "<name> behavior can't be null" for an empty entry, "<name> has no behavior" for
  // an empty list.
  PatrolmanPattern(std::string name, std::vector<std::shared_ptr<const PatrolmanBehavior>> behaviors);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] int32_t BehaviorsCount() const { return static_cast<int32_t>(allBehaviors_.size()); }
  // std::out_of_range outside [0, BehaviorsCount).
  [[nodiscard]] const PatrolmanBehavior& GetBehavior(int32_t index) const;
  [[nodiscard]] bool IsUseNavigation() const;

 private:
  std::string name_;
  std::vector<std::shared_ptr<const PatrolmanBehavior>> allBehaviors_;
};

class PatrolmanAI {
 public:
  // Both patterns are needed (PatrolmanAIDataError otherwise).
  PatrolmanAI(std::string name, std::shared_ptr<const PatrolmanPattern> patrolmanPattern,
              std::shared_ptr<const PatrolmanPattern> altarPattern);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const PatrolmanPattern& GetPattern(bool isPatrolPattern) const {
    return isPatrolPattern ? *patrolmanPattern_ : *altarPattern_;
  }

 private:
  std::string name_;
  std::shared_ptr<const PatrolmanPattern> patrolmanPattern_;
  std::shared_ptr<const PatrolmanPattern> altarPattern_;
};

class PatrolmanAIAssets {
 public:
  // `resources` must outlive this; `shooting` (may be none) resolves the shot sequences.
  PatrolmanAIAssets(const Engine::Resources& resources,
                    std::shared_ptr<Battle::Shooting::ShootingAssets> shooting);

  // The AI asset at `path` ("patrolmanPattern", "altarPattern"); PatrolmanAIDataError when it or anything
  // it names is missing or cannot be played.
  [[nodiscard]] std::shared_ptr<const PatrolmanAI> LoadAI(std::string_view path);
  // A behaviour of the kind content names in its "type"; none for an unknown kind.
  [[nodiscard]] static std::unique_ptr<PatrolmanBehavior> MakeBehavior(std::string_view type);

 private:
  [[nodiscard]] std::shared_ptr<const PatrolmanPattern> LoadPattern(const std::string& path);
  [[nodiscard]] std::shared_ptr<const PatrolmanBehavior> LoadBehavior(const std::string& path);

  const Engine::Resources& resources_;
  std::shared_ptr<Battle::Shooting::ShootingAssets> shooting_;
  std::unordered_map<std::string, std::shared_ptr<const PatrolmanPattern>> patterns_;
  std::unordered_map<std::string, std::shared_ptr<const PatrolmanBehavior>> behaviors_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities
