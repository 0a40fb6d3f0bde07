// `TrailRendererController`: the trail of a pooled projectile, cleared before each flight so that it
// does not streak from where the object flew last.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/Rendering/TrailRenderer.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

class TrailRendererController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Shooting.TrailRendererController";
  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<TrailRendererController>& JsonFields();

  // Nothing without a trail.
  void Clear() {
    if (auto* trail = trailRenderer_.Get()) trail->Clear();
  }

 private:
  Engine::Handle<Engine::Rendering::TrailRenderer> trailRenderer_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
