// The callbacks a component receives when colliders of its object (or of the body its object carries)
// meet others. A component takes part by deriving from IContactReceiver next to Component:
//
//   class LootPickup : public Engine::Component, public Engine::Physics::IContactReceiver {
//    public:
//     void OnTriggerEnter(Collider& other) override {
//       if (other.CompareTag("Player")) Collect();
//     }
//   };
//
// When they run (see PhysicsWorld.h for the whole frame): right after the physics step, in the frame
// loop's contact phase, exits first, then trigger enters, then collision enters, each group in a fixed
// order. Only components that are enabled on active objects at that moment receive them.
#pragma once

#include "Engine/Physics/PhysicsTypes.h"

namespace TW::RH::Engine::Physics {

class IContactReceiver {
 public:
  virtual ~IContactReceiver() = default;

  // `other` began to overlap a trigger of this object, or this object's collider began to overlap the
  // trigger `other`.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  // The overlap ended: the colliders parted, or one of them was disabled, deactivated or destroyed
  // (then `other` may already read IsDestroyed(); its object, tag and layer stay readable during the call).
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  // Two solid colliders began to touch.
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
};

}  // namespace TW::RH::Engine::Physics
