// Which clock a wait, timer or tween runs on: game time follows the time scale (and stops at 0),
// real time does not.
#pragma once

namespace TW::RH::Engine::Tasks {

enum class TimeKind { Game, Real };

}  // namespace TW::RH::Engine::Tasks
