// The arena bot's clips call their named events here: the fall plays its death sound and the end of
// the death finishes it as any enemy's death clip does. The other names the hero's clips use (the attack
// and weapon events) mean nothing on a bot and are ignored.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Component.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

class FakePlayerAnimationEvents final : public Engine::Component,
                                        public Engine::Animation::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.FakeMultiplayer.FakePlayerAnimationEvents";

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<FakePlayerAnimationEvents>& JsonFields();

  void OnAnimationEvent(const Engine::Animation::AnimationEvent& event) override;

  void Fall();
  void DeathComplete();

 private:
  Engine::Handle<Audio::EnemyAudioController> audio_;
  Engine::Handle<Entities::Enemies::EnemyAnimationController> animation_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer
