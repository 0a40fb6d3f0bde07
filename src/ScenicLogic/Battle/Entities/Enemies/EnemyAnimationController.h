// Drives an enemy's animator: the hit and attack triggers, the died flag and the animation speed, and
// turns the clips' events into callbacks (the end of the death clip, sounds, the aim and the throw).
// The animator is the one on the same object; its animation set (a content path) is installed when the
// component wakes, from the animation-set library the battle offers as a service. Writes are skipped
// while there is no animator or it is inactive.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Object.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Animation {
class AnimationSetLibrary;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyAnimationController final : public Injection::InjectableSceneBehaviour,
                                       public Engine::Animation::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemyAnimationController";

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<EnemyAnimationController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The sounds clip events and the death play; none plays nothing.
  void Initialize(Audio::EnemyAudioController* audioController) { enemyAudioController_ = audioController; }
  void SetAnimationSpeed(float value);
  void ProcessHit();
  void ProcessAttack();
  // Without an animator, true reports the end of the death at once and false reports nothing. With one,
  // the died flag takes the value; the death sound plays when the death starts (true) only.
  void SetDied(bool value);
  void ProcessDeath() { SetDied(true); }

  // Clip events: "AnimationEvent_Died", "AnimationEvent_Sound" (its string names the sound),
  // "OnAiming", "OnAttackStart".
  void OnAnimationEvent(const Engine::Animation::AnimationEvent& event) override;
  void AnimationEvent_Died() { OnDieFinished.Emit(); }
  void AnimationEvent_Sound(std::string_view id);
  void OnAiming() { OnAim.Emit(); }
  void OnAttackStart() { OnAttack.Emit(); }

  // None without one on the object.
  [[nodiscard]] Engine::Animation::Animator* Animator() const { return animator_.Get(); }

  Signal<> OnDieFinished;
  Signal<> OnAttack;
  Signal<> OnAim;

 protected:
  void OnAwake() override;

 private:
  // The animator when it may be written.
  [[nodiscard]] Engine::Animation::Animator* Writable() const;

  std::string hitTriggerKey_ = "on_hit";
  std::string attackTriggerKey_ = "on_attack";
  std::string dieFlagKey_ = "is_dead";
  std::string animationSet_;
  Engine::Handle<Engine::Animation::Animator> animator_;
  std::shared_ptr<Engine::Animation::AnimationSetLibrary> library_;
  Engine::Handle<Audio::EnemyAudioController> enemyAudioController_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
