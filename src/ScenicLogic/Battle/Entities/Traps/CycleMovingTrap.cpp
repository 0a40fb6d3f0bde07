/*
 * Builds a two-point waypoint cycle over the trap's own transform and advances it by frame time.
 */
#include "ScenicLogic/Battle/Entities/Traps/CycleMovingTrap.h"

#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Traps {

void CycleMovingTrap::Init(const Vector3& start, const Vector3& end) {
  motion_ = std::make_unique<CycleMovingObject>(GetTransform(), speed_, std::vector{start, end});
}

// The trap stands still until Init has made the motion.
void CycleMovingTrap::Update() {
  if (motion_) motion_->Execute(GetWorld().GetTime().DeltaTime());
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Traps
