// Draws a polyline through its points (world space, or the object's space when useWorldSpace is off),
// `width` world units wide (0: one pixel), its colour fading from startColor at the first point to
// endColor at the last. Aiming lines and lightning lines are these.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Rendering/SceneRenderer.h"

namespace TW::RH::Engine::Rendering {

class LineRenderer final : public SceneRenderer {
 public:
  static constexpr LiveList kLiveList = LiveList::Line;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.LineRenderer";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<LineRenderer>& JsonFields();

  bool useWorldSpace = true;
  float width = 0.1f;
  Common::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  Common::Color endColor{1.0f, 1.0f, 1.0f, 1.0f};

  [[nodiscard]] size_t PositionCount() const { return positions_.size(); }
  // New points start at the origin; dropped ones are forgotten.
  void SetPositionCount(size_t count) { positions_.resize(count, Common::Vector3(0.0f)); }
  // An index out of range is ignored (reads give the origin).
  void SetPosition(size_t index, const Common::Vector3& position) {
    if (index < positions_.size()) positions_[index] = position;
  }
  [[nodiscard]] Common::Vector3 GetPosition(size_t index) const {
    return index < positions_.size() ? positions_[index] : Common::Vector3(0.0f);
  }
  void SetPositions(std::vector<Common::Vector3> positions) { positions_ = std::move(positions); }
  [[nodiscard]] const std::vector<Common::Vector3>& Positions() const { return positions_; }
  // The points in world space.
  [[nodiscard]] std::vector<Common::Vector3> WorldPositions() const;

 private:
  std::vector<Common::Vector3> positions_;
};

}  // namespace TW::RH::Engine::Rendering
