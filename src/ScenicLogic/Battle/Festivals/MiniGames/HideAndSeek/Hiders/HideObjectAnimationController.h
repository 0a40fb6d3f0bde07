// The spawn and leave animations of a hider or of its result NPC: a trigger on its animator, then the
// clip's length in game time (also without an animator, so that the stage's rhythm stays).
//
// Fields: "animator", "spawnDurationSec", "destroyDurationSec", "animationSet" (given to the animator at
// awake).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

class HideObjectAnimationController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.HideAndSeek.Hiders.HideObjectAnimationController";
  static constexpr std::string_view SpawnKey = "is_spawn";
  static constexpr std::string_view DestroyKey = "is_destroy";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideObjectAnimationController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] Engine::Tasks::Task<> SetSpawn();
  [[nodiscard]] Engine::Tasks::Task<> SetDestroy();

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<Engine::Animation::AnimationSetLibrary> library_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  [[nodiscard]] Engine::Tasks::Task<> Play(int32_t trigger, float seconds);

  Engine::Handle<Engine::Animation::Animator> animator_;
  float spawnDurationSec_ = 0.0f;
  float destroyDurationSec_ = 0.0f;
  std::string animationSet_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
