// The arena bot's clips call their named events here: the fall plays its death sound and the end of
// the death finishes it as any enemy's death clip does. The other names the hero's clips use (the attack
// and weapon events) mean nothing on a bot and are ignored.
#pragma once

#include <string_view>

#include "Common/Json/JsonFields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Component.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

class FakePlayerAnimationEvents final : public Engine::Component, public Engine::Animation::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.FakeMultiplayer.FakePlayerAnimationEvents";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using A = FakePlayerAnimationEvents;
    static const auto fields =
        MakeFields<A>(Field("_audioController", &A::audio_), Field("_animationController", &A::animation_));
    return fields;
  }

  void OnAnimationEvent(const Engine::Animation::AnimationEvent& event) override;

  void Fall();
  void DeathComplete();

 private:
  Engine::Handle<Audio::EnemyAudioController> audio_;
  Engine::Handle<Entities::Enemies::EnemyAnimationController> animation_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer
