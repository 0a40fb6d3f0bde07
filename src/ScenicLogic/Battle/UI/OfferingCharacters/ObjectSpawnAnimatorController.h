// The appear and vanish animation of a world character or a merchant spot: the "spawn" / "unspawn" triggers
// of its animation state machine, and a sequence that moves each listed part from its hidden to its shown
// place (or back) after its own delay. A new show or hide kills the one running where it stands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

class ObjectSpawnAnimatorController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.OfferingCharacters.ObjectSpawnAnimatorController";
  static constexpr std::string_view SpawnKey = "spawn";
  static constexpr std::string_view UnspawnKey = "unspawn";
  [[nodiscard]] static int32_t SpawnKeyHash();
  [[nodiscard]] static int32_t UnspawnKeyHash();

  // One moving part; positions are local, rotations local Euler angles in degrees, times in seconds of
  // game time. Eases are the tween library's (by number or name).
  struct ObjectSpawnAnimation {
    Engine::Handle<Engine::Transform> transform;
    float spawnDelay = 0.0f;
    float spawnTime = 0.3f;
    Vector3 spawnPosition{0.0f};
    Engine::Tween::Ease spawnEase = Engine::Tween::Ease::OutBack;
    Vector3 spawnRotation{0.0f};
    float unspawnDelay = 0.0f;
    float unspawnTime = 0.3f;
    Vector3 unspawnPosition{0.0f};
    Engine::Tween::Ease unspawnEase = Engine::Tween::Ease::InBack;
    Vector3 unspawnRotation{0.0f};

    // Keys: ScenicLogic/Battle/UI/OfferingCharacters/OfferingCharactersFields.cpp
    static const Json::Fields<ObjectSpawnAnimation>& JsonFields();
  };

  // Keys: ScenicLogic/Battle/UI/OfferingCharacters/OfferingCharactersFields.cpp
  static const Json::Fields<ObjectSpawnAnimatorController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override { sequence_.Kill(false); }

  // Every part jumps to its hidden place and shown rotation, then moves to its shown place.
  void Show();
  // Every part jumps to its shown place and hidden rotation, then moves to its hidden place; `onComplete`
  // (may be empty) runs once the last move has ended, and never for a hide cut short by another call.
  void Hide(std::function<void()> onComplete = {});
  // The "unspawn" trigger and the end of the running sequence; no part moves.
  void HideWithoutAnimation();

  // Authoring shortcuts.
  void Show_Test() { Show(); }
  void Hide_Test() { Hide(); }

  [[nodiscard]] const std::vector<ObjectSpawnAnimation>& Animations() const { return animations_; }
  void SetAnimations(std::vector<ObjectSpawnAnimation> animations) { animations_ = std::move(animations); }
  [[nodiscard]] bool IsPlaying() const { return sequence_.IsActive(); }

 private:
  void SetTrigger(int32_t hash) const;
  void KillRunning();

  Engine::Handle<Engine::Animation::Animator> animator_;
  std::vector<ObjectSpawnAnimation> animations_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Sequence sequence_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
