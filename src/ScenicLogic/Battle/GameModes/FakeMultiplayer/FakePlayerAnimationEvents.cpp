/*
 * Dispatches the bot's clip events by exact name to its audio or animation controller, and drops a
 * name it does not know.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerAnimationEvents.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

void FakePlayerAnimationEvents::OnAnimationEvent(const Engine::Animation::AnimationEvent& event) {
  const std::string_view name = event.function;
  if (name == "Fall") {
    Fall();
  } else if (name == "DeathComplete") {
    DeathComplete();
  }
}

void FakePlayerAnimationEvents::Fall() {
  // The handle is resolved at each event, so an unset or vanished controller leaves the event
  // without effect.
  if (Audio::EnemyAudioController* audio = audio_.Get()) audio->PlayDeathSound();
}

void FakePlayerAnimationEvents::DeathComplete() {
  if (Entities::Enemies::EnemyAnimationController* animation = animation_.Get())
    animation->AnimationEvent_Died();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer
