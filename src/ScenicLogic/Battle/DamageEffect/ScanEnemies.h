// A trigger probe that collects the enemies it touches: a sphere made at run time on a chosen layer,
// read one physics step later (chain lightning) or grown while it reports (a chill blast). Only a
// collider whose attached body is on an enemy layer and carries an enemy view counts; an enemy with two
// colliders, or one that leaves and comes back, is reported again.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/ObjectReference.h"
#include "Engine/Physics/ContactReceiver.h"

namespace TW::RH::Engine {
class GameObject;
class World;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

class ScanEnemies final : public Engine::Component, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.DamageEffect.ScanEnemies";
  using EnemyController = Entities::Enemies::EnemyController;

  // A new probe object "ScanEnemy" at `position` (not parented) on `layer`, with a sphere trigger of
  // `radius` and uniform scale `scale`.
  static ScanEnemies& Create(Engine::World& world, const Vector3& position, int layer, float radius,
                             float scale = 1.0f);

  void OnTriggerEnter(Engine::Physics::Collider& other) override;

  // In order of entry, repeats possible; views destroyed since read as none.
  [[nodiscard]] const std::vector<Engine::Handle<EnemyController>>& Enemies() const { return enemies_; }
  Signal<EnemyController&> Triggered;

 private:
  std::vector<Engine::Handle<EnemyController>> enemies_;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
