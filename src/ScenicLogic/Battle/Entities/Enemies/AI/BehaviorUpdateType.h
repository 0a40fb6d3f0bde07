// When an enemy behaviour is updated: once per rendered frame after the frame's ordinary updates, or
// once per physics step.
#pragma once

#include <cstdint>

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

enum class BehaviorUpdateType : int32_t { Late = 0, Fixed = 1 };

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
