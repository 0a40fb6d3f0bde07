/*
 * Maps grid cells to world positions and back, each direction undoing the other's steps in
 * reverse.
 */
#include "ScenicLogic/Battle/PositionConverter.h"

#include "Common/MathUtils.h"

namespace TW::RH::ScenicLogic::Battle {

using TW::RH::Common::Vector2Int;

Vector3 PositionConverter::Int2PosToVector3(Vector2Int cell) {
  return {static_cast<float>(cell.x) + Offset.x, Offset.y, (static_cast<float>(cell.y) + Offset.z) * SCALE};
}

Vector2Int PositionConverter::Vector3ToInt2(const Vector3& position) {
  const float x = position.x - Offset.x;
  // Unscales before removing the offset: z of -0.6 gives -0.5, then row 10.
  const float z = position.z / SCALE - Offset.z;
  return {TW::RH::Common::RoundToEvenInt(x), TW::RH::Common::RoundToEvenInt(z)};
}

}  // namespace TW::RH::ScenicLogic::Battle
