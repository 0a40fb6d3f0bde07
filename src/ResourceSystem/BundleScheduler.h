// Timed continuations of the content system (retry pauses, progress checks, next-frame steps), run in
// the frame loop's update phase against the loop's real-time clock. Tests advance it with their own clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "Engine/FrameService.h"

namespace TW::RH::Packages::ResourceSystem {

class BundleScheduler final : public Engine::IFrameService {
 public:
  using TimerId = uint64_t;

  // Seconds of the clock as last advanced.
  [[nodiscard]] double Now() const { return now_; }

  // Runs `work` at the first advance at least `seconds` from now; 0 means the next advance (next frame).
  TimerId After(double seconds, std::function<void()> work) {
    const TimerId id = ++nextId_;
    timers_.emplace(std::pair{now_ + seconds, id}, std::move(work));
    return id;
  }
  void Cancel(TimerId id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
  }
  [[nodiscard]] bool HasPending() const { return !timers_.empty(); }

  // Moves the clock to `nowSeconds` and runs every timer due by then, in due order. Timers added while
  // running wait for the next advance, so a step that reschedules itself cannot spin.
  void Advance(double nowSeconds) {
    if (nowSeconds > now_) now_ = nowSeconds;
    const TimerId lastBefore = nextId_;
    for (;;) {
      auto it = timers_.begin();
      while (it != timers_.end() && it->first.second > lastBefore) ++it;
      if (it == timers_.end() || it->first.first > now_) return;
      auto work = std::move(it->second);
      timers_.erase(it);
      work();
    }
  }

  void RunPhase(Engine::FramePhase phase, const Engine::Time& time) override {
    if (phase == Engine::FramePhase::Update) Advance(time.RealtimeSinceStartup());
  }

 private:
  double now_ = 0.0;
  TimerId nextId_ = 0;
  std::map<std::pair<double, TimerId>, std::function<void()>> timers_;
};

}  // namespace TW::RH::Packages::ResourceSystem
