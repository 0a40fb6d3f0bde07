/*
 * Fits frame pieces to the stage by picking one authored value per length and writing it to a
 * single axis, leaving the other axes as they were.
 */
#include "ScenicLogic/Battle/Levels/Frame/FrameScaler.h"

#include "Engine/Transform.h"
#include "ScenicLogic/Battle/PositionConverter.h"

namespace TW::RH::ScenicLogic::Battle::Levels::Frame {

void FrameScalerFog::SetScaleByLevelLengthType(LevelLengthType type) {
  Engine::Transform& transform = GetTransform();
  Vector3 position = transform.LocalPosition();
  position.z = Pick(type, shortPosition_, mediumPosition_, longPosition_);
  transform.SetLocalPosition(position);
  Vector3 scale = transform.LocalScale();
  scale.y = Pick(type, shortScale_, mediumScale_, longScale_);
  transform.SetLocalScale(scale);
}

void FrameScalerPosition::SetScaleByLevelLengthType(LevelLengthType type) {
  Engine::Transform& transform = GetTransform();
  Vector3 position = transform.Position();
  // The authored value counts rows, so it is scaled to world units: 10 rows at 1.2 give z 12.
  position.z = Pick(type, shortPosition_, mediumPosition_, longPosition_) * PositionConverter::SCALE;
  transform.SetPosition(position);
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels::Frame
