/*
 * Samples the frame rate once per frame in a cancellable task, keeping the latest, lowest, highest
 * and average rate and a count of slow frames. Start resets the range, lag count and starting
 * point, then launches the task; Stop cancels it.
 */
#include "ScenicLogic/Analytics/FPSCounter/AnalyticsFPSCounter.h"

#include <algorithm>

#include "Common/MathUtils.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"

namespace TW::RH::ScenicLogic::Analytics::FPSCounter {

void AnalyticsFPSCounter::Start() {
  // Cancels an earlier run, so two loops never update the same counters.
  Stop();
  framesPerSecMin_ = kStartMin;
  framesPerSecMax_ = 0;
  lagCount_ = 0;
  startRealTime_ = time_.RealtimeSinceStartup();
  startFrame_ = time_.FrameCount();
  running_ = Engine::Tasks::CancellationSource();
  Engine::Tasks::Forget(Sample(running_.Token()));
}

void AnalyticsFPSCounter::Stop() {
  running_.Cancel();
}

Engine::Tasks::Task<> AnalyticsFPSCounter::Sample(Engine::Tasks::CancellationToken token) {
  co_await scheduler_.Delay(kSampleDelaySeconds, Engine::Tasks::TimeKind::Real, token);
  for (;;) {
    TakeSample();
    co_await scheduler_.NextFrame(token);
  }
}

void AnalyticsFPSCounter::TakeSample() {
  const float frame = time_.UnscaledDeltaTime();
  // A zero frame time keeps the previous rate instead of dividing by zero; 0.02 s gives 50.
  if (frame > 0.0f) framesPerSec_ = TW::RH::Common::RoundToEvenInt(1.0 / static_cast<double>(frame));
  if (frame >= kLagFrameSeconds) ++lagCount_;
  framesPerSecMin_ = std::min(framesPerSecMin_, framesPerSec_);
  framesPerSecMax_ = std::max(framesPerSecMax_, framesPerSec_);
  // Measured from Start, including the initial delay: 300 frames in 5 s average 60.
  const double elapsed = time_.RealtimeSinceStartup() - startRealTime_;
  if (elapsed > 0.0)
    framesPerSecAvg_ =
        TW::RH::Common::RoundToEvenInt(static_cast<double>(time_.FrameCount() - startFrame_) / elapsed);
}

}  // namespace TW::RH::ScenicLogic::Analytics::FPSCounter
