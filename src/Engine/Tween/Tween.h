// Tweens: values moved over time by an ease, sequences of them, loops, shakes and punches, run by
// the TweenManager in the Update phase of the frame loop.
//
//   Tween fade = tweens.To<float>([&] { return alpha; }, [&](const float& a) { alpha = a; }, 0.0f, 0.3f)
//                    .SetEase(Ease::Linear).SetUpdate(TimeKind::Real).OnComplete([&] { Hide(); });
//   Sequence show = tweens.CreateSequence();
//   show.Append(scaleUp).Insert(0.1, glow).AppendInterval(0.5).AppendCallback([&] { ready = true; });
//   show.SetLoops(-1, LoopType::Yoyo);
//
// Semantics worth knowing:
//  - A tween plays from the frame after it is made: its first step is that frame's delta. Start
//    values are read from the getter when it starts (inside a sequence: when the sequence reaches it).
//  - Game-time tweens follow the time scale and stand still at 0; real-time tweens do not.
//  - Loops: a count, or -1 for endless. Restart runs each loop from the start; Yoyo runs every
//    other loop backwards. An endless tween never completes, and Complete does nothing to it.
//  - Complete jumps to the end, runs the complete callback and (with auto-kill, the default) kills.
//  - Rewind goes back to the start without callbacks and pauses; Restart rewinds and plays again. Only a
//    tween kept alive (SetAutoKill(false)) can be rewound after it completed.
//  - Kill(false) stops where it is: the complete callback does NOT run. Kill(true) first completes
//    (running the complete callback if it had not run). Either way the kill callback runs once.
//  - A tween dies, without completing, with its target: SetLink(token) kills it when the token
//    cancels, SetTarget(weak) once the target has expired (checked before every step).
//  - Once in a sequence, a tween is moved only by its sequence: Pause, Play, Complete and Kill on
//    its own handle do nothing. A sequence cannot hold an endless tween, nor one that has started;
//    set a child's loops before adding it (the sequence's length is taken then).
//  - In a sequence, later children are applied after earlier ones (forward), so where two tween the
//    same value the later wins; a callback runs each time the playhead crosses its time.
//  - Callbacks may make, kill or change tweens; a throwing callback goes to the unobserved-failure hook.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/FrameService.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/TimeKind.h"
#include "Engine/Time.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenCore.h"

namespace TW::RH::Engine::Tween {

using Tasks::TimeKind;

// A handle to a tween or a sequence; empty or dead handles ignore every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease, EaseShape shape = {});
  // `loops` -1 is endless; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(TimeKind clock);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetLink(const Tasks::CancellationToken& token);
  Tween& SetTarget(std::weak_ptr<const void> target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  void Pause();
  void Play();
  // Back to the start, paused, without callbacks; a tween kept with SetAutoKill(false) can play again.
  void Rewind();
  // Rewind, then Play.
  void Restart();
  void Complete();
  void Kill(bool complete = false);

  // Not yet killed (a completed tween with auto-kill is killed).
  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsComplete() const;
  // Seconds played, over all loops.
  [[nodiscard]] double Elapsed() const;
  // Seconds of one loop.
  [[nodiscard]] double Duration() const;

 protected:
  friend class Sequence;
  [[nodiscard]] std::shared_ptr<Detail::TweenCore> Lock() const { return core_.lock(); }
  // A top-level tween that the handle may steer.
  [[nodiscard]] std::shared_ptr<Detail::TweenCore> Steerable() const;

  std::weak_ptr<Detail::TweenCore> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<Detail::TweenCore> core) : Tween(std::move(core)) {}

  // At the sequence's current end.
  Sequence& Append(const Tween& tween);
  // At `seconds` from the sequence's start; the sequence grows to hold it.
  Sequence& Insert(double seconds, const Tween& tween);
  // At the same time as the last appended, inserted or joined tween.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double seconds, std::function<void()> callback);

 private:
  [[nodiscard]] Detail::SequenceCore* Core() const;
  Sequence& Add(double seconds, const Tween& tween);
};

class TweenManager final : public IFrameService {
 public:
  // `time` is the loop's clock; it must outlive the manager.
  explicit TweenManager(const Time& time) : time_(time) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Steps every playing tween; runs in the Update phase only.
  void RunPhase(FramePhase phase, const Time& time) override;

  // From the getter's value at start to `end` over `seconds`. T: float, Vector2/3/4, Quaternion
  // (shortest arc), Color.
  template <class T>
  Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, double seconds);

  // Moves to `end` while hopping `jumps` times up to `power` above the line (world y). The ease
  // shapes the way along the line, not the hops.
  Tween Jump(std::function<Common::Vector3()> getter, std::function<void(const Common::Vector3&)> setter,
             Common::Vector3 end, float power, int jumps, double seconds);

  // Shakes around the start value: `vibrato` shakes per second, each at most `strength` away
  // (per axis), each turning back from the last by up to `randomness` degrees off straight back,
  // shrinking to nothing by the end with `fadeOut`; ends on the start value. Linear by default;
  // `seed` makes the shake repeatable (0: a fresh one per tween).
  Tween Shake(std::function<Common::Vector3()> getter, std::function<void(const Common::Vector3&)> setter,
              double seconds, Common::Vector3 strength, int vibrato = 10, float randomness = 90.0f,
              bool fadeOut = true, uint32_t seed = 0);

  // Springs from the start value towards `punch` and back, `vibrato` times per second, each swing
  // back reaching `elasticity` (0..1) of the way past the start; shrinks to the start value.
  Tween Punch(std::function<Common::Vector3()> getter, std::function<void(const Common::Vector3&)> setter,
              Common::Vector3 punch, double seconds, int vibrato = 10, float elasticity = 1.0f);

  // An empty sequence, linear and playing; fill it in the frame it is made.
  Sequence CreateSequence();

  // Tweens not yet killed (sequences count once, with their children).
  [[nodiscard]] size_t ActiveCount() const;
  void KillAll(bool complete = false);

 private:
  Tween Add(std::shared_ptr<Detail::TweenCore> core);
  Tween AddOffsets(std::function<Common::Vector3()> getter,
                   std::function<void(const Common::Vector3&)> setter, std::vector<Common::Vector3> keys,
                   double seconds);

  const Time& time_;
  std::vector<std::shared_ptr<Detail::TweenCore>> tweens_;
  uint32_t nextSeed_ = 0x9E3779B9u;
};

// ---- value interpolation -------------------------------------------------------------------------

[[nodiscard]] inline float Interpolate(float a, float b, float t) {
  return a + (b - a) * t;
}
template <glm::length_t L, glm::qualifier Q>
[[nodiscard]] glm::vec<L, float, Q> Interpolate(const glm::vec<L, float, Q>& a,
                                                const glm::vec<L, float, Q>& b, float t) {
  return a + (b - a) * t;
}
[[nodiscard]] inline Common::Quaternion Interpolate(const Common::Quaternion& a, const Common::Quaternion& b,
                                                    float t) {
  return glm::slerp(a, b, t);
}
[[nodiscard]] inline Common::Color Interpolate(const Common::Color& a, const Common::Color& b, float t) {
  return Common::Lerp(a, b, t);
}

template <class T>
Tween TweenManager::To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                       double seconds) {
  struct State {
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T start{};
    T end{};
  };
  auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), T{}, std::move(end)});
  return Add(std::make_shared<Detail::Tweener>(
      seconds, [state] { state->start = state->getter(); },
      [state](float eased, float) { state->setter(Interpolate(state->start, state->end, eased)); }));
}

}  // namespace TW::RH::Engine::Tween
