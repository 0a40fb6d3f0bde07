// The behaviours that move an enemy by physics steps or make it wait, on the common movement base with
// its end-of-move test. Directions are horizontal and normalised; a target on the enemy's own place gives
// no motion and no turn.
#pragma once

#include <array>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyBehaviorData;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

enum class EndOfMoveCondition : int32_t { None = 0, Duration = 1, Radius = 2, DurationOrRadius = 3 };

// Stands for `Duration` seconds.
class Idle final : public BehaviorFields::ReadsOwnFields<Idle, EnemyBehavior> {
 public:
  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Late; }
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<Idle>& JsonFields();

  float Duration = 0.0f;
};

class MoveEnemyBehavior : public BehaviorFields::ReadsOwnFields<MoveEnemyBehavior, EnemyBehavior> {
 public:
  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Fixed; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  // The end condition and its values; a new asset's parameter lists set "move_speed" to 1 at the start
  // and 0 at the finish.
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<MoveEnemyBehavior>& JsonFields();

  // Counts `deltaTime` into the behaviour timer when the condition has a duration.
  [[nodiscard]] bool IsEndOfMove(EnemyBehaviorData& data, float deltaTime) const;

  // From `from` toward `to` in the ground plane, normalised; zero when they (nearly) coincide.
  [[nodiscard]] static Vector3 HorizontalDirection(const Vector3& from, const Vector3& to);

  // Stops the body, then moves it by `distance` along `direction` as a physics move.
  static void MoveBy(EnemyBehaviorData& data, const Vector3& direction, float distance);
  // A step of the turn toward `direction`; none for the zero direction.
  static void TurnToward(EnemyBehaviorData& data, const Vector3& direction, float rotationSpeed,
                         float deltaTime);
  // The hero's position now, or the stored target without a hero.
  [[nodiscard]] static Vector3 HeroPosition(const EnemyBehaviorData& data);

  EndOfMoveCondition endOfMoveCondition = EndOfMoveCondition::None;
  float duration = 0.0f;
  float radius = 0.0f;

 protected:
  void SetNewAssetValues() override;
};

// Walks to the hero's position, taking it anew whenever it arrives or is stuck.
class NavigationMovement final
    : public BehaviorFields::ReadsOwnFields<NavigationMovement, MoveEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<NavigationMovement>& JsonFields();
  float rotationSpeed = 5.0f;
};

// Walks straight at the hero's live position, whatever stands between.
class IgnoreObstacleMovement final
    : public BehaviorFields::ReadsOwnFields<IgnoreObstacleMovement, MoveEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<IgnoreObstacleMovement>& JsonFields();
  float rotationSpeed = 5.0f;
};

// Walks to a random place within `randomRadius` that stops short of obstacles, and waits there.
class RandomMovement final : public BehaviorFields::ReadsOwnFields<RandomMovement, MoveEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<RandomMovement>& JsonFields();
  float rotationSpeed = 5.0f;
  int32_t randomRadius = 10;
};

// Walks to where the hero stood at the start and ends within one unit of it.
class ToPlayerPositionMovement final
    : public BehaviorFields::ReadsOwnFields<ToPlayerPositionMovement, MoveEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<ToPlayerPositionMovement>& JsonFields();
  float rotationSpeed = 5.0f;
  // Units per second; 0 walks at the enemy's own speed.
  float speed = 0.0f;
};

// Holds its place, only keeping the direction to the target and the stuck timer.
class ZoneControl final : public MoveEnemyBehavior {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
};

// Walks backwards along its facing at the start, without turning.
class BackwardMovement final : public BehaviorFields::ReadsOwnFields<BackwardMovement, MoveEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<BackwardMovement>& JsonFields();
  float speed = 1.0f;
};

// Walks one of the four diagonals and bounces off walls, until the runner leaves it. The diagonals are
// not normalised: the enemy covers sqrt(2) x its speed.
class DiagonalMovement final : public BehaviorFields::ReadsOwnFields<DiagonalMovement, MoveEnemyBehavior> {
 public:
  static constexpr std::array<Vector3, 4> Directions = {Vector3(1, 0, -1), Vector3(1, 0, 1),
                                                        Vector3(-1, 0, 1), Vector3(-1, 0, -1)};

  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Late; }
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<DiagonalMovement>& JsonFields();

  // The direction made to run into the wall of `normal` along the axis the wall faces.
  [[nodiscard]] static Vector3 CorrectDirection(const Vector3& normal, Vector3 direction);
  // The corrected direction reflected off the wall and snapped to whole numbers (halves to even).
  [[nodiscard]] static Vector3 ChangeDirection(const Vector3& direction, const Vector3& normal);

  float rotationSpeed = 5.0f;
};

// Goes untouchable, waits, jumps to a random place near by, waits again and comes back.
class Teleporting final : public BehaviorFields::ReadsOwnFields<Teleporting, MoveEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<Teleporting>& JsonFields();

  int32_t teleportRadius = 0;
  float startDelay = 0.0f;
  float finishDelay = 0.0f;
  float fxStartDelay = 0.0f;
  float fxFinishDelay = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
