/*
 * Routes a clip event by its name to one handler, which passes it on to the shooting, audio or
 * weapon view component, or to the event manager. The two shot handlers ask the animation
 * controller for the current attack mode and answer to opposite modes, so a given event shoots in
 * one mode only. Targets are looked up through their handles when the event arrives, and an absent
 * target makes it do nothing.
 */
#include "ScenicLogic/Battle/Player/AnimationEvents.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/Battle/Player/WeaponViewController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::Player {

void AnimationEvents::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void AnimationEvents::OnAnimationEvent(const Engine::Animation::AnimationEvent& event) {
  const std::string_view name = event.function;
  // Names are matched exactly, case included; an event with another name falls through and is
  // ignored.
  if (name == "Attack") {
    Attack();
  } else if (name == "SuperFastAttack") {
    SuperFastAttack();
  } else if (name == "Fall") {
    Fall();
  } else if (name == "DeathComplete") {
    DeathComplete();
  } else if (name == "ShowWeapon") {
    ShowWeapon();
  } else if (name == "HideWeapon") {
    HideWeapon();
  }
}

// Without an animation controller the mode counts as ordinary: Attack still shoots and
// SuperFastAttack does not.
bool AnimationEvents::SuperFast() const {
  const PlayerAnimationController* animation = animation_.Get();
  return animation != nullptr && animation->SuperFast();
}

void AnimationEvents::Attack() {
  if (SuperFast()) return;
  if (auto* shooting = shooting_.Get()) shooting->Shoot();
}

void AnimationEvents::SuperFastAttack() {
  // This guard also covers ShootSuperFast, which calls in directly with no clip event behind it.
  if (!SuperFast()) return;
  if (auto* shooting = shooting_.Get()) shooting->Shoot();
}

void AnimationEvents::Fall() {
  if (auto* audio = audio_.Get()) audio->PlayFallSound();
}

void AnimationEvents::DeathComplete() {
  // The revive window offers a way back; it ends the death itself when none is taken. A death in a
  // dungeon first waits for the dungeon's own restart offer, which brings the revive window when refused.
  const auto* dungeons = Dungeons::DungeonsController::Instance();
  if (dungeons != nullptr && dungeons->IsOfferingRestart()) return;
  if (eventManager_)
    eventManager_->PushEvent(BattleShowWindowEvent(std::make_shared<Types::ReviveWindowData>(), true));
}

void AnimationEvents::ShowWeapon() {
  if (auto* view = weaponView_.Get()) view->ShowWeapon();
}

void AnimationEvents::HideWeapon() {
  if (auto* view = weaponView_.Get()) view->HideWeapon();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
