// The NPC of a festival mini-game entrance: it floats while its game is open today, and when the game
// starts it says its line, sinks through its portal and is gone.
//
// Fields: "npcContainer" (hidden once the NPC has left), "animationPlayer",
// "delayBeforeStartShowAnimationInMs", "animationDurationInMs", "dialogText" (its line's label), "dialogKey"
// (the line's localisation key), "animationSet" (the set holding both clips, given to the animation player at
// awake).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

class FestivalMiniGameEnterAnimationController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.FestivalMiniGameEnterAnimationController";
  static constexpr std::string_view DefaultAnimation = "Headless_Levitation";
  static constexpr std::string_view StartMiniGameAnimationName = "Headless_PortalDown";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalMiniGameEnterAnimationController>& JsonFields();

  // Floating, without a line.
  void ResetAnimation();
  // The line, the portal after the delay, and the NPC hidden when the clip has played; not awaited.
  void StartMiniGameAnimation();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDisable() override;

 protected:
  void OnAwake() override;

 private:
  [[nodiscard]] Engine::Tasks::Task<> StartMiniGameAnimationAsync(Engine::Tasks::CancellationToken token);

  std::shared_ptr<Engine::Animation::AnimationSetLibrary> library_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  Engine::Handle<Engine::GameObject> npcContainer_;
  Engine::Handle<Engine::Animation::Animator> animationPlayer_;
  int32_t delayBeforeStartShowAnimationInMs_ = 0;
  int32_t animationDurationInMs_ = 0;
  Engine::Handle<Engine::Rendering::WorldLabel> dialogText_;
  std::string dialogKey_;
  std::string animationSet_;
  std::unique_ptr<Engine::Tasks::CancellationSource> running_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
