// A breakable object of the chapter world (a crate, a pot): a zone on the "PlayerTrigger" layer that
// breaks when the hero walks in. The break goes through its spawner to the rules (which pay the loot);
// then the object's collider goes off and its default clip plays, at whose end every child object hides.
// RecreateObject plays "Init", switches the collider on and shows the children again.
//
// A scene component, made by its spawner from the template. Fields: "nestedObjects" (the children the
// break hides). The animation (a BreakableObjectAnimation) and the collider are those of its object.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::Engine::Physics {
class Collider;
}

namespace TW::RH::ScenicLogic::BreakableObjects {

class BreakableObjectAnimation;
class BreakableObjectSpawner;

class BreakableObjectController final : public Battle::UI::Triggers::PlayerTrigger,
                                        public Engine::Animation::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.BreakableObjects.BreakableObjectController";
  static constexpr std::string_view InitAnimationName = "Init";

  // Keys: ScenicLogic/BreakableObjects/BreakableObjectsFields.cpp
  static const Json::Fields<BreakableObjectController>& JsonFields();

  std::vector<Engine::Handle<Engine::GameObject>> nestedObjects;

  void Awake() override;

  void Inject(BreakableObjectSpawner& spawner);
  // The hero walked in: broken through the spawner, then the collider goes off and the break plays.
  // Nothing when the object did not stand.
  void BreakObject();
  // Hides every child object (the end of the break).
  void DeactivateObject();
  void RecreateObject();
  void ResetAnimator();
  void OnAnimationEvent(const Engine::Animation::AnimationEvent& event) override;

  [[nodiscard]] bool IsBroken() const { return broken_; }

 protected:
  void OnPlayerInTrigger() override;

 private:
  void ShowChildren(bool shown);

  Engine::Handle<BreakableObjectAnimation> animation_;
  Engine::Handle<BreakableObjectSpawner> spawner_;
  Engine::Handle<Engine::Physics::Collider> collider_;
  bool broken_ = false;
};

}  // namespace TW::RH::ScenicLogic::BreakableObjects
