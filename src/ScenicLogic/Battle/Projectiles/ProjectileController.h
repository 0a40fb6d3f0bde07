// A projectile of the battle, made from the asset table and pooled under the name of its object (its id).
#pragma once

#include <string>
#include <string_view>

#include "Engine/GameObject.h"
#include "ScenicLogic/Common/IdentifiableSceneBehaviourPoolItem.h"

namespace TW::RH::ScenicLogic::Battle::Projectiles {

class ProjectileController final : public Common::IdentifiableSceneBehaviourPoolItem {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Projectiles.ProjectileController";
  static constexpr std::string_view kTypeName = "ProjectileController";

  [[nodiscard]] std::string PoolName() const override { return GetGameObject().Name(); }
};

}  // namespace TW::RH::ScenicLogic::Battle::Projectiles
