// A hide-and-seek hider, placed by the run at a hiding place. The run instantiates its template there,
// then SpawnAsync lets the kind place its visible part (a prop to walk into, an enemy to kill) and plays
// the spawn animation. When the hero finds it, the kind shows its found line and calls CompleteStage:
// the stage's listeners hear it once, and the stage's festival currency drops where it was found and is
// credited as "free". DestroyAsync plays the leave animation and removes what the kind placed.
//
// Fields: "hasHideObjectAnimationController", "hideObjectAnimationController", "delayBtwAnimationHide"
// (seconds between the found line and the stage's end), "completeText" (the label of the found line;
// may be none).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAnimationController.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

class HideObjectBase : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kRewardSource = "free";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideObjectBase>& JsonFields();

  // Places the hider's visible part at the object's own place, then its spawn animation.
  [[nodiscard]] Engine::Tasks::Task<> SpawnAsync();
  // The leave animation, then what the kind placed goes.
  [[nodiscard]] Engine::Tasks::Task<> DestroyAsync();
  void SetObjectData(int64_t reward, std::string completeText);
  // Once per hider: the listeners, then the reward's drop and credit.
  void CompleteStage();
  [[nodiscard]] bool IsFound() const { return found_; }
  [[nodiscard]] const std::string& CompleteText() const { return completeLine_; }

  Signal<> IsComplete;

  // A hider that takes more calls this first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Awake() override;

 protected:
  [[nodiscard]] virtual Engine::Tasks::Task<> InternalSpawn() = 0;
  [[nodiscard]] virtual Engine::Tasks::Task<> InternalDestroy() = 0;
  // The found line on the hider's label.
  virtual void ShowCompleteReaction();
  // Where the stage's reward drops.
  [[nodiscard]] virtual Vector3 RewardPosition() const;
  static void SetLabel(Engine::Rendering::WorldLabel* label, const std::string& text,
                       const Localization::LocalizationManager* localization);

  float delayBtwAnimationHide_ = 0.0f;
  Engine::Handle<Engine::Rendering::WorldLabel> completeText_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Localization::LocalizationManager> localization_;

 private:
  bool hasHideObjectAnimationController_ = false;
  Engine::Handle<HideObjectAnimationController> hideObjectAnimationController_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  int64_t rewardCount_ = 0;
  std::string completeLine_;
  bool found_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
