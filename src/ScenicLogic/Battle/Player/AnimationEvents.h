// `AnimationEvents`: the hero's animation clips call their named events here, and the relay turns them
// into the shot moment, the fall sound, the end of the death and the weapon shown or hidden.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Object.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player {

class PlayerAnimationController;
class WeaponViewController;
namespace Shooting {
class PlayerShootingController;
}

class AnimationEvents final : public Injection::InjectableSceneBehaviour,
                              public Engine::Animation::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.AnimationEvents";
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<AnimationEvents>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAnimationEvent(const Engine::Animation::AnimationEvent& event) override;

  // A shot event: fired only in the attack mode it belongs to (ordinary or super fast).
  void Attack();
  void SuperFastAttack();
  void Fall();
  // The death has played out: the revive window is asked for.
  void DeathComplete();
  void ShowWeapon();
  void HideWeapon();
  // The shot of a super fast attack, which leaves without waiting for a clip.
  void ShootSuperFast() { SuperFastAttack(); }

 private:
  [[nodiscard]] bool SuperFast() const;

  Engine::Handle<PlayerAnimationController> animation_;
  Engine::Handle<Shooting::PlayerShootingController> shooting_;
  Engine::Handle<Audio::PlayerAudioController> audio_;
  Engine::Handle<WeaponViewController> weaponView_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
