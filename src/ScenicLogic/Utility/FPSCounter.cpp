/*
 * Measures frame rates and writes them to labels. FPSCounter starts an endless sampling task when
 * enabled and cancels it when disabled; the task compares frame count and real time across each
 * wait, and against the values stored at enabling for the average. FPSCounterSimple keeps no state
 * and works from the current frame's duration in each update.
 */
#include "ScenicLogic/Utility/FPSCounter.h"

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Common/MathUtils.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::ScenicLogic::Utility {
namespace {

int Rate(int64_t frames, double seconds) {
  return TW::RH::Common::RoundToEvenInt(static_cast<double>(frames) / seconds);
}

void Show(Engine::Ui::Text* label, const char* format, int value) {
  // The format arrives as a run-time string, which fmt accepts only through fmt::runtime.
  if (label != nullptr) label->SetValue(fmt::format(fmt::runtime(format), value));
}

}  // namespace

void FPSCounter::OnEnable() {
  // Starting at 60 means the lowest rate shown can't be above 60, even if every sample is faster.
  FramesPerSecMin = 60;
  FramesPerSecMax = 0;
  startTime_ = time_.RealtimeSinceStartup();
  startFrameCount_ = time_.FrameCount();
  // Each enabling gets a new source, as the previous one was cancelled.
  sampling_.emplace();
  Engine::Tasks::Forget(Sample(sampling_->Token()));
}

void FPSCounter::OnDisable() {
  if (sampling_) sampling_->Cancel();
  sampling_.reset();
}

Engine::Tasks::Task<> FPSCounter::Sample(Engine::Tasks::CancellationToken token) {
  // The loop has no exit of its own; it ends through the token given to the delay.
  for (;;) {
    const int64_t frame = time_.FrameCount();
    const double start = time_.RealtimeSinceStartup();
    // The wait is in game time but the rates divide by real time, so slowed game time lengthens
    // the sample without distorting it: 30 frames in 0.5 real seconds give 60.
    co_await scheduler_.Delay(Frequency, Engine::Tasks::TimeKind::Game, token);
    FramesPerSec = Rate(time_.FrameCount() - frame, time_.RealtimeSinceStartup() - start);
    FramesPerSecMin = std::min(FramesPerSecMin, FramesPerSec);
    FramesPerSecMax = std::max(FramesPerSecMax, FramesPerSec);
    FramesPerSecAvg = Rate(time_.FrameCount() - startFrameCount_, time_.RealtimeSinceStartup() - startTime_);
    Show(fpsText, "FPS {0}", FramesPerSec);
    Show(fpsMaxText, "MAX {0}", FramesPerSecMax);
    Show(fpsMinText, "MIN {0}", FramesPerSecMin);
    Show(fpsAverageText, "AVG {0}", FramesPerSecAvg);
  }
}

void FPSCounterSimple::Update() {
  if (fpsText == nullptr) return;
  const float delta = time_.DeltaTime();
  // A frame of no game time (paused) would divide by zero: it shows the largest rate instead.
  const int32_t rate =
      delta > 0.0f ? TW::RH::Common::ClampToInt32(1.0f / delta) : std::numeric_limits<int32_t>::max();
  fpsText->SetValue(std::to_string(rate));
}

}  // namespace TW::RH::ScenicLogic::Utility
