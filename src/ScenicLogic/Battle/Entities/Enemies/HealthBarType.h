// The look of an enemy's world health bar and of its resist icons' container.
#pragma once

#include <cstdint>

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

enum class HealthBarType : int32_t { Standard = 0, Heroic = 1, Boss = 2 };

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
