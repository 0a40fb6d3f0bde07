/*
 * Implements the tween handles, the sequence builder and the manager that steps tweens. A handle
 * holds a weak reference to its core, so calls on a tween that is gone do nothing or return a
 * neutral value. The manager's list owns the cores; RunPhase advances them during the Update phase
 * and is where they leave the list, while killing elsewhere only marks them. Jump, Shake and Punch
 * are built as tweeners whose start and step functions share one heap state, with the starting
 * value read when the tween starts.
 */
#include "Engine/Tween/Tween.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace TW::RH::Engine::Tween {

using Common::Vector3;

// ---- handles ---------------------------------------------------------------------------------------

std::shared_ptr<Detail::TweenCore> Tween::Steerable() const {
  // A nested tween is steered by its sequence, so play, pause, rewind, complete and kill ignore
  // it. The setters use Lock instead and do not make this check.
  auto core = core_.lock();
  if (!core || core->Killed() || core->nested) return nullptr;
  return core;
}

Tween& Tween::SetEase(Ease ease, EaseShape shape) {
  if (const auto core = Lock()) {
    core->ease = ease;
    core->easeShape = shape;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (const auto core = Lock()) core->SetLoops(loops, type);
  return *this;
}

Tween& Tween::SetUpdate(TimeKind clock) {
  if (const auto core = Lock()) core->clock = clock;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (const auto core = Lock()) core->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetLink(const Tasks::CancellationToken& token) {
  if (const auto core = Lock()) {
    // Holds the core weakly, so a registration on a long-lived token does not keep a finished
    // tween in memory.
    core->link = token.Register([weak = core_] {
      if (const auto linked = weak.lock()) linked->MarkKilled();
    });
  }
  return *this;
}

Tween& Tween::SetTarget(std::weak_ptr<const void> target) {
  if (const auto core = Lock()) {
    core->target = std::move(target);
    // An unset weak pointer and an expired one look alike, so a flag records that a target was
    // given at all.
    core->hasTarget = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (const auto core = Lock()) core->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (const auto core = Lock()) core->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (const auto core = Lock()) core->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (const auto core = Lock()) core->onKill = std::move(callback);
  return *this;
}

// Only the flag changes; RunPhase keeps a paused tween in its list without advancing it, so Play
// resumes at the same point.
void Tween::Pause() {
  if (const auto core = Steerable()) core->playing = false;
}

void Tween::Play() {
  if (const auto core = Steerable()) core->playing = true;
}

void Tween::Rewind() {
  if (const auto core = Steerable()) core->RewindToStart();
}

void Tween::Restart() {
  const auto core = Steerable();
  if (!core) return;
  core->RewindToStart();
  core->playing = true;
}

void Tween::Complete() {
  const auto core = Steerable();
  // An endless tween has no final position to jump to, so the call is ignored.
  if (!core || core->IsEndless()) return;
  // A tween already at its end is not stepped again. That case arises when autoKill is off and the
  // tween was kept.
  if (!core->Completed()) {
    core->elapsed = core->FullDuration();
    core->Goto(core->elapsed);
  }
  if (core->autoKill) core->MarkKilled();
}

void Tween::Kill(bool complete) {
  const auto core = Steerable();
  if (!core) return;
  if (complete && !core->IsEndless() && !core->Completed()) {
    core->elapsed = core->FullDuration();
    core->Goto(core->elapsed);
  }
  // Unlike Complete, this ends the tween whatever autoKill says. An endless one is killed too,
  // just without the jump to an end.
  core->MarkKilled();
}

bool Tween::IsActive() const {
  const auto core = Lock();
  return core && !core->Killed();
}

bool Tween::IsPlaying() const {
  const auto core = Lock();
  return core && !core->Killed() && core->playing && !core->Completed();
}

bool Tween::IsComplete() const {
  const auto core = Lock();
  // Does not look at Killed(), so it can stay true after a finished tween is killed, for as long
  // as its core exists.
  return core && core->Completed();
}

double Tween::Elapsed() const {
  const auto core = Lock();
  return core ? core->Position() : 0.0;
}

double Tween::Duration() const {
  const auto core = Lock();
  return core ? core->Duration() : 0.0;
}

Detail::SequenceCore* Sequence::Core() const {
  const auto core = Lock();
  // The cast is sound only if a Sequence handle wraps a SequenceCore, as CreateSequence makes it.
  // The raw pointer owns nothing and is meant for use within one call.
  return static_cast<Detail::SequenceCore*>(core.get());
}

Sequence& Sequence::Add(double seconds, const Tween& tween) {
  auto* sequence = Core();
  const auto child = tween.Lock();
  if (sequence == nullptr || !child) return *this;
  // A sequence inside itself would recurse, and a tween that is nested, started or killed already
  // has a clock or a fate of its own. Misuse throws, whereas a handle whose core is gone is
  // skipped quietly above.
  if (child.get() == sequence || child->nested || child->Started() || child->Killed()) {
    throw std::logic_error("only a fresh tween can go into a sequence");
  }
  sequence->Insert(seconds, child);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  auto* sequence = Core();
  return sequence == nullptr ? *this : Add(sequence->Duration(), tween);
}

Sequence& Sequence::Insert(double seconds, const Tween& tween) {
  return Add(seconds, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  auto* sequence = Core();
  // Starts together with the latest insert: if that one was placed at 2 seconds, this one begins
  // at 2 as well, whatever their lengths.
  return sequence == nullptr ? *this : Add(sequence->LastInsertTime(), tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
  // A negative interval counts as zero, so the sequence never gets shorter.
  if (auto* sequence = Core()) sequence->ExtendTo(sequence->Duration() + std::max(seconds, 0.0));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* sequence = Core()) sequence->InsertCallback(sequence->Duration(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> callback) {
  if (auto* sequence = Core()) sequence->InsertCallback(seconds, std::move(callback));
  return *this;
}

// ---- manager ---------------------------------------------------------------------------------------

void TweenManager::RunPhase(FramePhase phase, const Time& time) {
  if (phase != FramePhase::Update) return;
  // Fixed before the loop, so tweens added by callbacks land beyond it and are first visited in a
  // later pass.
  const size_t count = tweens_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    // A copy: callbacks may add tweens and move the list.
    const std::shared_ptr<Detail::TweenCore> core = tweens_[i];
    // Drops killed tweens, and nested ones too, since stepping those here as well as through their
    // sequence would advance them twice.
    if (core->Killed() || core->nested) continue;
    // Checked before the step, because the setter may write to the target.
    if (core->TargetGone()) {
      core->MarkKilled();
      continue;
    }
    // A waiting tween stays in the list. The frame test keeps a tween from moving in the frame it
    // was created.
    const bool waits = !core->playing || core->Completed() || time.FrameCount() <= core->createdFrame;
    if (!waits) {
      // Capped so that the last step lands exactly on the end: 0.95 + 0.1 seconds of a 1 second
      // tween becomes 1.
      core->elapsed = std::min(core->elapsed + Tasks::ClockDelta(time, core->clock), core->FullDuration());
      core->Goto(core->elapsed);
      if (core->Completed() && core->autoKill) core->MarkKilled();
    }
    // Tested again because a callback in Goto may have killed it. As kept never exceeds i, the
    // write can't hit an entry not yet visited.
    if (!core->Killed()) tweens_[kept++] = core;
  }
  // Removes just the gap between the survivors and the newcomers. With 5 tweens, 2 dropped and 1
  // added, entries 3 and 4 go and the newcomer moves from 5 to 3.
  tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept),
                tweens_.begin() + static_cast<std::ptrdiff_t>(count));
}

Tween TweenManager::Add(std::shared_ptr<Detail::TweenCore> core) {
  core->createdFrame = time_.FrameCount();
  tweens_.push_back(core);
  return Tween(core);
}

Sequence TweenManager::CreateSequence() {
  auto core = std::make_shared<Detail::SequenceCore>();
  // Linear keeps the sequence's time even, so children run at the pace of their own eases.
  core->ease = Ease::Linear;
  Add(core);
  return Sequence(core);
}

size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  // Killed cores linger until the next Update phase, so the list's size would count too many.
  for (const auto& core : tweens_) {
    if (!core->Killed() && !core->nested) ++count;
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  // Works on a copy, since callbacks may change the list. Tweens they add meanwhile are not in it
  // and survive.
  const auto tweens = tweens_;
  for (const auto& core : tweens) Tween(core).Kill(complete);
}

Tween TweenManager::Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                         Vector3 end, float power, int jumps, double seconds) {
  struct State {
    std::function<Vector3()> getter;
    std::function<void(const Vector3&)> setter;
    Vector3 start{0.0f};
  };
  auto state = std::make_shared<State>(State{std::move(getter), std::move(setter)});
  const float hops = static_cast<float>(std::max(jumps, 1));
  return Add(std::make_shared<Detail::Tweener>(
      seconds, [state] { state->start = state->getter(); },
      [state, end, power, hops](float eased, float raw) {
        Vector3 position = Interpolate(state->start, end, eased);
        // Progress within the current hop. The height 4a(1 - a) is 0 at both ends and 1 in the
        // middle: with 2 hops, raw 0.25 gives a = 0.5 and the full power. Raw progress times the
        // hops, so the ease bends only the travel towards the end.
        const float along = raw >= 1.0f ? 0.0f : raw * hops - std::floor(raw * hops);
        position.y += power * 4.0f * along * (1.0f - along);
        state->setter(position);
      }));
}

namespace {

// xorshift32: small, seeded, the same on every platform.
class ShakeRandom {
 public:
  // Zero would stay zero under xorshift for good, so it is replaced by 1.
  explicit ShakeRandom(uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
  float Next01() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1; all 32 could round up to
    // it.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
  }
  Vector3 UnitVector() {
    // Draws points in a cube and keeps those inside the unit ball, as the corners would otherwise
    // favour diagonal directions. Very short vectors are redrawn because dividing by their length
    // would magnify rounding.
    for (;;) {
      const Vector3 v(Next01() * 2.0f - 1.0f, Next01() * 2.0f - 1.0f, Next01() * 2.0f - 1.0f);
      const float length = glm::length(v);
      if (length > 0.01f && length <= 1.0f) return v / length;
    }
  }

 private:
  uint32_t state_;
};

int KeyCount(double seconds, int vibrato, int minimum) {
  // Vibrato is keys per second: 10 over half a second gives 5.
  return std::max(minimum, static_cast<int>(std::lround(static_cast<double>(vibrato) * seconds)));
}

}  // namespace

Tween TweenManager::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                          double seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                          uint32_t seed) {
  // A seed of 0 takes the next one from the manager, so successive shakes differ; any other seed
  // makes the shake repeatable.
  ShakeRandom random(seed != 0 ? seed : nextSeed_++);
  const int shakes = KeyCount(seconds, vibrato, 1);
  const float spread = std::clamp(randomness, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
  // Two extra keys stay zero, so the motion begins and ends at the starting value.
  std::vector<Vector3> keys(static_cast<size_t>(shakes) + 2, Vector3(0.0f));
  Vector3 direction = random.UnitVector();
  for (int k = 1; k <= shakes; ++k) {
    if (k > 1) {
      // Back the other way, turned off the straight line by up to `randomness`.
      const Vector3 back = -direction;
      Vector3 side = random.UnitVector();
      // Removes the part along back, leaving a sideways direction. If almost nothing is left, a
      // coordinate axis stands in; it need not be perpendicular, which is why the next step
      // projects once more.
      side -= back * glm::dot(side, back);
      if (glm::length(side) < 1e-4f) side = std::abs(back.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
      side = glm::normalize(side - back * glm::dot(side, back));
      // Randomness 0 swings straight back and forth, 90 turns at most fully sideways, and 180 may
      // even carry on the same way.
      const float angle = random.Next01() * spread;
      direction = glm::normalize(back * std::cos(angle) + side * std::sin(angle));
    }
    // With 5 shakes the sizes run 1, 0.8, 0.6, 0.4, 0.2 before the closing zero key.
    const float fade = fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(shakes) : 1.0f;
    keys[static_cast<size_t>(k)] = direction * strength * fade;
  }
  return AddOffsets(std::move(getter), std::move(setter), std::move(keys), seconds);
}

Tween TweenManager::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                          Vector3 punch, double seconds, int vibrato, float elasticity) {
  // At least two swings, so that even a very short punch has one out and one back.
  const int swings = KeyCount(seconds, vibrato, 2);
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> keys(static_cast<size_t>(swings) + 2, Vector3(0.0f));
  for (int k = 1; k <= swings; ++k) {
    const float size = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings);
    // Odd keys go along the punch, even ones against it. Four swings at elasticity 1 give 1,
    // -0.75, 0.5 and -0.25 times the punch.
    keys[static_cast<size_t>(k)] = punch * size * (k % 2 == 1 ? 1.0f : -back);
  }
  return AddOffsets(std::move(getter), std::move(setter), std::move(keys), seconds);
}

Tween TweenManager::AddOffsets(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                               std::vector<Vector3> keys, double seconds) {
  struct State {
    std::function<Vector3()> getter;
    std::function<void(const Vector3&)> setter;
    std::vector<Vector3> keys;
    Vector3 start{0.0f};
  };
  auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), std::move(keys)});
  Tween tween = Add(std::make_shared<Detail::Tweener>(
      seconds, [state] { state->start = state->getter(); },
      [state](float eased, float) {
        const auto& keys = state->keys;
        // Spreads the keys evenly over the progress, clamped because back and elastic eases leave
        // [0, 1]. With 7 keys, 0.5 lands on key 3.
        const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
        // Stops at the last pair: at progress 1, x is 6 and i is 5, so the blend reaches key 6
        // without reading past the end.
        const size_t i = std::min(static_cast<size_t>(x), keys.size() - 2);
        state->setter(state->start + Interpolate(keys[i], keys[i + 1], x - static_cast<float>(i)));
      }));
  // The keys already carry the shape of the motion, so they play at an even pace unless the caller
  // sets another ease on the returned handle.
  tween.SetEase(Ease::Linear);
  return tween;
}

}  // namespace TW::RH::Engine::Tween
