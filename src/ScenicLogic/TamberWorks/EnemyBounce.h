// A wall an enemy's body touched, for movements that bounce off walls: the wall's normal snapped to the
// dominant ground axis.
#pragma once

#include "Common/Math/Vector.h"

namespace TamberWorks {

struct EnemyBounce {
  explicit EnemyBounce(const TW::RH::Common::Vector3& normal) : Normal(normal) {}

  TW::RH::Common::Vector3 Normal;
};

}  // namespace TamberWorks
