// Tween shortcuts for a Transform: move, rotate, scale, jump, shake and punch. Each tween dies with
// its object: it is killed, without completing, when the transform's object is destroyed.
// Moves and jumps are in world space; rotations by Euler angles in degrees (shortest way), in world
// or local space; scales, shakes and punches act on the local values.
#pragma once

#include "Common/Math/Vector.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"

namespace TW::RH::Engine::Tween {

Tween Move(TweenManager& tweens, Transform& transform, const Common::Vector3& end, double seconds);
Tween LocalMove(TweenManager& tweens, Transform& transform, const Common::Vector3& end, double seconds);
Tween Rotate(TweenManager& tweens, Transform& transform, const Common::Vector3& endDegrees, double seconds);
Tween LocalRotate(TweenManager& tweens, Transform& transform, const Common::Vector3& endDegrees,
                  double seconds);
Tween Scale(TweenManager& tweens, Transform& transform, const Common::Vector3& end, double seconds);
Tween Scale(TweenManager& tweens, Transform& transform, float end, double seconds);
Tween Jump(TweenManager& tweens, Transform& transform, const Common::Vector3& end, float power, int jumps,
           double seconds);

// See TweenManager::Shake and Punch; a rotation's strength and punch are Euler angles in degrees.
Tween ShakePosition(TweenManager& tweens, Transform& transform, double seconds,
                    const Common::Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeRotation(TweenManager& tweens, Transform& transform, double seconds,
                    const Common::Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(TweenManager& tweens, Transform& transform, double seconds, const Common::Vector3& strength,
                 int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween PunchPosition(TweenManager& tweens, Transform& transform, const Common::Vector3& punch, double seconds,
                    int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(TweenManager& tweens, Transform& transform, const Common::Vector3& punch, double seconds,
                    int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(TweenManager& tweens, Transform& transform, const Common::Vector3& punch, double seconds,
                 int vibrato = 10, float elasticity = 1.0f);

}  // namespace TW::RH::Engine::Tween
