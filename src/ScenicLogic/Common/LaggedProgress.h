// The progress of a timed move or zoom driven once per frame that works from pairs of frames' progress
// values (the hero's entrance drop, the battle camera's zoom): the value shown in a frame is the progress
// of the frame before, so what moves trails its progress by one frame and the first frame shows nothing.
#pragma once

#include <optional>
#include <utility>

namespace TW::RH::ScenicLogic::Common {

class LaggedProgress {
 public:
  // Adds `step` (the frame's time over the total time) and gives the progress to show this frame: the
  // previous frame's; none in the first frame.
  [[nodiscard]] std::optional<float> Advance(float step) {
    progress_ += step;
    if (!hasPrevious_) {
      hasPrevious_ = true;
      previous_ = progress_;
      return std::nullopt;
    }
    return std::exchange(previous_, progress_);
  }
  void Reset() {
    progress_ = 0.0f;
    previous_ = 0.0f;
    hasPrevious_ = false;
  }

 private:
  float progress_ = 0.0f;
  float previous_ = 0.0f;
  bool hasPrevious_ = false;
};

}  // namespace TW::RH::ScenicLogic::Common
