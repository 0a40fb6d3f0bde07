// A straight contact attack (a pet's beam): after its build-up it casts one ray from its ray object along
// that object's forward direction and hits every enemy the ray crosses, then returns to its pool.
// Times from `Init`: the visual plays at `startDelay`; the strike comes `startDuration` + `resizeDuration`
// + `damageDelay` seconds later, on the next physics step; the object returns at `TotalDuration`. With
// the defaults: strike at 1.5 s plus one step, return at 2.0 s, a 30-unit ray.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class CollisionEEController final : public EEController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.CollisionEEController";
  // The hit source of its hits.
  static constexpr std::string_view kHitSource = "Pet";
  static constexpr size_t kRayHitCapacity = 64;

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<CollisionEEController>& JsonFields();

  using EEController::Init;
  // Aims the attack at the hero's side ("Player"), resets it and schedules the whole sequence.
  void Init(Characters::CharacterController* target, DamageApplierPtr damageApplier);

  // Casts the ray now and hits every enemy it crosses, each at most once (whatever the number of its
  // colliders crossed), in the order the physics gives; crossings beyond the shared buffer's 64 are dropped.
  void Strike();

  [[nodiscard]] float TotalDuration() const {
    return startDelay_ + startDuration_ + resizeDuration_ + damageDelay_ + finishDelay_;
  }

  // One buffer for the strikes of every contact attack.
  static std::array<Engine::Physics::RaycastHit, kRayHitCapacity> NonAllocCollidersCache;

  void ResetValue() override;

 private:
  Engine::Handle<Engine::Transform> rayTransform_;
  float startDelay_ = 0.0f;
  float startDuration_ = 0.5f;
  float resizeDuration_ = 0.5f;
  float damageDelay_ = 0.5f;
  float finishDelay_ = 0.5f;
  Engine::Handle<Characters::FxController> fxController_;
  float raycastDistance_ = 30.0f;
  // The wait for the physics step of the strike.
  TW::RH::Common::Reactive::Disposable strikeStep_;
  // The enemies struck by the strike under way; kept to reuse its room.
  std::vector<const Characters::CharacterController*> struck_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
