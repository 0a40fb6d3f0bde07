// The parts of saved records that move with the clock alone: the play time the time manager adds every
// frame (with the totals it last reported) and the clock's high-water mark, the hero's health in the
// battle session, which regeneration moves every frame, and the last visit, which every pause of the game
// marks. A save store writes a record whose only change is there with the next save that writes anything
// else, or with a synchronous save (pause, background, quit, a purchase's commit), never on its own: a save
// that finds nothing else changed writes nothing.
#pragma once

#include <span>
#include <string_view>

namespace TW::RH::CoreLogic::StateLoading {

// The running parts of the record filed under `keyType`, as JSON pointers into it; empty for most records.
[[nodiscard]] std::span<const std::string_view> RunningPartsOf(std::string_view keyType) noexcept;

}  // namespace TW::RH::CoreLogic::StateLoading
