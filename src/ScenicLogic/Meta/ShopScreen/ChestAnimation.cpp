/*
 * Opens a chest as a small state machine that Tick advances: a wait, the lock's frames, the door's
 * frames, then one call to the finish callback. The chest polls its two frame players to learn
 * when a step is over, so they have to be ticked along with it. The shrink, shake and spring
 * tweens only run beside these phases and never hold them up. The cards' idle float is separate:
 * one endless tween between two positions.
 */
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using Engine::Tween::TimeKind;
using Json::ValueOr;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using TW::RH::Common::Vector2;

// ---- ChestAnimationByFrame ------------------------------------------------------------------------

Engine::Ui::Image* ChestAnimationByFrame::Picture() const {
  return Owner().Get<Engine::Ui::Image>();
}

// An index past the end shows the last sprite: with 4 frames, 4 is clamped to 3.
void ChestAnimationByFrame::ShowFrame() const {
  Engine::Ui::Image* image = Picture();
  if (image == nullptr || frames_.empty()) return;
  image->SetSprite(frames_[static_cast<size_t>(
      std::min<int32_t>(currentFrame_, static_cast<int32_t>(frames_.size()) - 1))]);
}

void ChestAnimationByFrame::ResetState() {
  isPlaying_ = false;
  currentFrame_ = 0;
  if (Engine::Ui::Image* image = Picture()) image->SetEnabled(true);
  ShowFrame();
}

// Time is split evenly: 0.5 s over 5 frames gives 0.1 s each. An empty list never starts playing,
// so a chest waiting on this player moves on at once, and a negative duration counts as zero,
// which means one frame per tick.
void ChestAnimationByFrame::Play(float duration) {
  isPlaying_ = !frames_.empty();
  currentFrame_ = 0;
  elapsed_ = 0.0f;
  frameSeconds_ = frames_.empty() ? 0.0f : std::max(duration, 0.0f) / static_cast<float>(frames_.size());
  if (Engine::Ui::Image* image = Picture()) image->SetEnabled(true);
  ShowFrame();
}

void ChestAnimationByFrame::Hide() {
  if (Engine::Ui::Image* image = Picture()) image->SetEnabled(false);
}

void ChestAnimationByFrame::Tick(float seconds) {
  if (!isPlaying_) return;
  // One frame at most per tick: the wait is measured every frame.
  elapsed_ += seconds;
  if (elapsed_ < frameSeconds_) return;
  // The surplus is dropped, not carried over, so a run can last longer than asked: with 0.1 s
  // frames and 0.06 s ticks, each frame stays for 0.12 s.
  elapsed_ = 0.0f;
  ++currentFrame_;
  if (currentFrame_ < static_cast<int32_t>(frames_.size())) {
    ShowFrame();
  } else {
    isPlaying_ = false;
  }
}

// ---- ChestAnimation -------------------------------------------------------------------------------

ChestAnimation::~ChestAnimation() {
  // The callback is dropped without being run, and the tweens are killed because their handlers
  // hold this object's address.
  finishCallback_ = nullptr;
  KillTweens();
}

ChestAnimationByFrame* ChestAnimation::Lock() const {
  return WidgetAt<ChestAnimationByFrame>(Owner(), lock_);
}
ChestAnimationByFrame* ChestAnimation::Door() const {
  return WidgetAt<ChestAnimationByFrame>(Owner(), door_);
}

void ChestAnimation::KillTweens() {
  scaleTween_.Kill(false);
  shakeTween_.Kill(false);
}

// Nothing moves until the next Tick. Calling this during an opening starts over, and the earlier
// callback is replaced without running.
void ChestAnimation::Show(std::function<void()> finished) {
  finishCallback_ = std::move(finished);
  Owner().SetActive(true);
  if (Engine::Ui::Element* shine = shine_.empty() ? nullptr : ElementAt(Owner(), shine_))
    shine->SetActive(false);
  if (ChestAnimationByFrame* lock = Lock()) lock->ResetState();
  if (ChestAnimationByFrame* door = Door()) door->ResetState();
  moveStart_ = false;
  waited_ = 0.0f;
  phase_ = Phase::Waiting;
}

void ChestAnimation::Hide() {
  Owner().SetActive(false);
}

void ChestAnimation::UnlockMove() {
  // Tick calls this on every frame while the lock plays; the flag lets only the first call
  // through. Tick clears it between phases so that OpenMove gets its own single start.
  if (moveStart_) return;
  // The place is noted before any shaking, because this is where the last shake puts the chest
  // back.
  target_ = Owner().AnchoredPosition();
  scaleTween_.Kill(false);
  moveStart_ = true;
  if (!tweens_) return;
  Engine::Ui::Element* chest = &Owner();
  std::weak_ptr<const void> life = chest->LifeToken();
  scaleTween_ = Engine::Ui::Scale(*tweens_, *chest, ShrinkScale, ScaleDuration);
  // Each update of the shrink replaces the running shake with a new one that begins wherever the
  // chest is by then. Only the shake that survives the final update completes and restores
  // target_. The life token is checked first because the handler uses the raw chest pointer.
  scaleTween_.SetUpdate(TimeKind::Real).OnUpdate([this, chest, life] {
    if (life.expired()) return;
    shakeTween_.Kill(false);
    shakeTween_ = tweens_->Shake([chest] { return Vector3(chest->AnchoredPosition(), 0.0f); },
                                 [chest](const Vector3& v) { chest->SetAnchoredPosition(Vector2(v.x, v.y)); },
                                 0.3, Vector3(10.0f, 10.0f, 0.0f), 10, 90.0f, true);
    shakeTween_.SetTarget(life).SetUpdate(TimeKind::Real).OnComplete([this, chest] {
      chest->SetAnchoredPosition(target_);
    });
  });
}

void ChestAnimation::OpenMove() {
  if (moveStart_) return;
  scaleTween_.Kill(false);
  moveStart_ = true;
  if (!tweens_) return;
  scaleTween_ = Engine::Ui::Scale(*tweens_, Owner(), 1.0f, ScaleDuration);
  // OutElastic swings past full size before it settles at 1.
  scaleTween_.SetEase(Engine::Tween::Ease::OutElastic).SetUpdate(TimeKind::Real);
}

void ChestAnimation::Tick(float seconds) {
  ChestAnimationByFrame* lock = Lock();
  ChestAnimationByFrame* door = Door();
  // The cases fall through so that a missing lock or door costs no frame: with no lock, the door
  // starts in the very tick that ends the wait.
  switch (phase_) {
    case Phase::Idle:
      return;
    case Phase::Waiting:
      waited_ += seconds;
      if (waited_ < StartDelay) return;
      if (lock) lock->Play(LockDuration);
      phase_ = Phase::Unlocking;
      [[fallthrough]];
    case Phase::Unlocking:
      if (lock && lock->IsPlaying()) {
        UnlockMove();
        return;
      }
      if (door) door->Play(DoorDuration);
      moveStart_ = false;
      phase_ = Phase::Opening;
      [[fallthrough]];
    case Phase::Opening:
      if (door && door->IsPlaying()) {
        // Frame 1 is the door's second sprite. A door with a single sprite stops playing as its
        // index reaches 1, so it never shows the shine or hides the lock here.
        if (door->CurrentFrame() == 1) {
          if (Engine::Ui::Element* shine = shine_.empty() ? nullptr : ElementAt(Owner(), shine_))
            shine->SetActive(true);
          if (lock) lock->Hide();
        }
        OpenMove();
        return;
      }
      moveStart_ = false;
      phase_ = Phase::Idle;
      // The phase is already Idle and the callback is moved out and cleared before it runs, so it
      // may call Show again without its new state being overwritten.
      if (auto callback = std::move(finishCallback_)) {
        finishCallback_ = nullptr;
        callback();
      }
      return;
  }
}

// ---- CardAnimation --------------------------------------------------------------------------------

CardAnimation::~CardAnimation() {
  tween_.Kill(false);
}

void CardAnimation::Initialize() {
  anchoredPosition_ = Owner().AnchoredPosition();
}

void CardAnimation::Play(Engine::Tween::TweenManager& tweens, float random01) {
  // With the limits 1 and 3, a random01 of 0.5 gives 2 s one way; values outside 0 to 1 are
  // clamped.
  duration_ = durationMin_ + (durationMax_ - durationMin_) * std::clamp(random01, 0.0f, 1.0f);
  tween_.Kill(false);
  // Stop may have left the card midway, so it returns to rest first; otherwise the float would
  // swing from that point.
  Owner().SetAnchoredPosition(anchoredPosition_);
  tween_ = Engine::Ui::AnchorMove(tweens, Owner(), anchoredPosition_ + offset_, duration_);
  tween_.SetEase(Engine::Tween::Ease::InOutBack).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void CardAnimation::Stop() {
  tween_.Kill(false);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
