// `EnemyAimingController`: shows the aim lines of an enemy's coming shot (one per projectile of the shot)
// from its aiming point toward the blackboard's target, keeps following lines on target and hides them,
// at once or after a delay of play time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Aiming/AimingLineController.h"
#include "ScenicLogic/Battle/Aiming/AimingSettings.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/TamberWorks/CustomTimer.h"

namespace TW::RH::Engine {
class GameObject;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TamberWorks {

class EnemyAimingController final : public TW::RH::ScenicLogic::Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TamberWorks.EnemyAimingController";
  using Line = TW::RH::ScenicLogic::Battle::Aiming::AimingLineController;
  using AimingSequence = TW::RH::ScenicLogic::Battle::Aiming::AimingSequence;

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<EnemyAimingController>& JsonFields();

  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  // The enemy whose blackboard holds the target; for one life.
  void Init(TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyController& view);
  // Hides the lines, then after the sequence's start delay shows one per projectile of its shot.
  void Aim(std::shared_ptr<const AimingSequence> sequence, bool updateTargetPosition);
  // Following lines point anew at the blackboard's target.
  void AimUpdate(const AimingSequence& sequence);
  // Hides the lines after `delay` seconds of play (at once for 0 or less). An aim still waiting for its
  // start delay shows its lines when due, until the hide comes.
  void Stop(float delay);
  void DespawnLineController();

  [[nodiscard]] const std::vector<TW::RH::Engine::Handle<Line>>& AimingLines() const { return aimingLines_; }

 private:
  void StartCustomTimer(float delay, std::function<void()> callback);
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] TW::RH::Common::Vector3 AimStart() const;
  [[nodiscard]] TW::RH::Common::Vector3 AimTarget() const;

  std::vector<TW::RH::Engine::Handle<Line>> aimingLines_;
  TW::RH::Engine::Handle<TW::RH::Engine::GameObject> aimingEmitter_;
  TW::RH::Engine::Handle<TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyController> view_;
  std::shared_ptr<TW::RH::Engine::Tasks::TaskScheduler> scheduler_;
  CustomTimer timer_;
};

}  // namespace TamberWorks
