// Leaves a trail behind its moving object: each frame (LateUpdate) it records where the object is, at
// least minVertexDistance from the last point, and forgets points older than `time` seconds of game time.
// Drawn `width` units wide from startColor at the object to endColor at the oldest point.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Rendering/SceneRenderer.h"

namespace TW::RH::Engine::Rendering {

class TrailRenderer final : public SceneRenderer {
 public:
  static constexpr LiveList kLiveList = LiveList::Trail;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.TrailRenderer";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<TrailRenderer>& JsonFields();

  float time = 0.3f;
  float width = 0.1f;
  float minVertexDistance = 0.05f;
  // While off, no points are added; the old ones still fade.
  bool emitting = true;
  Common::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  Common::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

  void LateUpdate() override;
  // Forgets every point (a pooled projectile's trail before it flies again).
  void Clear() { points_.clear(); }

  struct Point {
    Common::Vector3 position;
    double born;  // game time
  };
  // Newest first.
  [[nodiscard]] const std::vector<Point>& Points() const { return points_; }

 private:
  std::vector<Point> points_;
};

}  // namespace TW::RH::Engine::Rendering
