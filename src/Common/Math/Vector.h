// The game's one set of vector types, shared by the rules layer and the engine (glm underneath).
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Common/FeatureNames.h"

namespace TW::RH::Common {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;

}  // namespace TW::RH::Common

namespace TW::RH::Common::FeatureNames {
using TW::RH::Common::Vector3;
}  // namespace TW::RH::Common::FeatureNames
