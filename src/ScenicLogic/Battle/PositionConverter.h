// Converts between a level grid cell and a world position: a cell's x runs along world x, its y along
// world z, and z is stretched by SCALE. Single precision, as the level data was authored.
#pragma once

#include "Common/Math/Vector.h"

namespace TW::RH::ScenicLogic::Battle {

class PositionConverter {
 public:
  static constexpr float SCALE = 1.2f;
  static constexpr Vector3 Offset{-5.0f, 0.0f, -10.5f};

  // (x - 5, 0, (y - 10.5) * 1.2).
  [[nodiscard]] static Vector3 Int2PosToVector3(TW::RH::Common::Vector2Int cell);
  // The nearest cell, halves to even; the height is ignored.
  [[nodiscard]] static TW::RH::Common::Vector2Int Vector3ToInt2(const Vector3& position);
};

}  // namespace TW::RH::ScenicLogic::Battle
