// `EnemyAttackEnvironmentEffectController`: plays an enemy's environment-effect sequence: each step's
// effects placed where the hero stands when it comes due, then a finish callback. Steps are chained, a
// step with no delay still waiting MinDelay; every delay is a CustomTimer counted in play time.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsSettings.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/TamberWorks/CustomTimer.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Audio {
class EnemyAudioController;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TamberWorks {

class EnemyAttackEnvironmentEffectController final
    : public TW::RH::ScenicLogic::Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TamberWorks.EnemyAttackEnvironmentEffectController";
  static constexpr float MinDelay =
      TW::RH::ScenicLogic::Battle::EnvironmentEffects::EnvironmentEffectsSettings::MinStartDelay;
  using Sequence = TW::RH::ScenicLogic::Battle::EnvironmentEffects::EnvironmentEffectsSequence;

  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  // For one life; `audio` may be none (no sound).
  void Init(TW::RH::ScenicLogic::Audio::EnemyAudioController* audio,
            TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyController& view);
  // `callback` (may be empty) comes with the last step, after the blackboard's target is cleared.
  // Steps of an earlier sequence still pending run on.
  void RunSequence(std::shared_ptr<const Sequence> sequence, std::function<void()> callback,
                   bool playSoundOnStart);
  void Stop();

 private:
  void StartCustomTimer(float delay, std::function<void()> callback);
  void RunEffects(const TW::RH::ScenicLogic::Battle::EnvironmentEffects::EnvironmentEffect& effect);

  TW::RH::Engine::Handle<TW::RH::ScenicLogic::Audio::EnemyAudioController> audioController_;
  TW::RH::Engine::Handle<TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyController> enemyController_;
  std::shared_ptr<TW::RH::Engine::Tasks::TaskScheduler> scheduler_;
  std::vector<CustomTimer> timers_;
};

}  // namespace TamberWorks
