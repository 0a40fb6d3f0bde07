/*
 * Plays short tweens on one element. Each Play asks Target for the element and gives up if it is
 * gone, then kills the running tween before starting another, so a replay restarts the effect
 * instead of competing with it. End values are taken at construction or fixed, never read from a
 * half-played state.
 */
#include "ScenicLogic/Meta/UIAnimation.h"

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Meta {

using Engine::Tasks::TimeKind;

// The tween manager is held by reference and must outlive the animation. The life token lets
// Target detect a freed element without touching the raw pointer.
UIAnimation::UIAnimation(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& target)
    : tweens_(tweens), target_(&target), targetLife_(target.LifeToken()) {}

UIAnimation::~UIAnimation() {
  // Callbacks set by SqueezeAnimation capture this, so the tweens must not outlive the object.
  tween_.Kill(false);
  sequence_.Kill(false);
}

void UIAnimation::Play(std::function<void()> /*completed*/) {}

Engine::Ui::Element* UIAnimation::Target() const {
  return targetLife_.expired() ? nullptr : target_;
}

namespace {

void CollectGraphics(Engine::Ui::Element& element,
                     std::vector<std::pair<Engine::Ui::Graphic*, float>>& into) {
  if (auto* graphic = element.Get<Engine::Ui::Graphic>()) into.emplace_back(graphic, graphic->GetColor().a);
  // An inactive child is skipped with its whole subtree; the starting element is taken whatever
  // its own state.
  for (const auto& child : element.Children())
    if (child->ActiveSelf()) CollectGraphics(*child, into);
}

}  // namespace

BackgroundFadeAnimation::BackgroundFadeAnimation(Engine::Tween::TweenManager& tweens,
                                                 Engine::Ui::Element& target)
    : UIAnimation(tweens, target) {
  CollectGraphics(target, images_);
}

void BackgroundFadeAnimation::Play(std::function<void()> /*completed*/) {
  if (Target() == nullptr) return;
  sequence_.Kill(false);
  sequence_ = tweens_.CreateSequence();
  for (auto& [graphic, alpha] : images_) {
    graphic->SetAlpha(0.0f);
    // Inserting every fade at 0 runs them side by side. A graphic collected at alpha 0.6 goes from
    // 0 to 0.6, even when replayed mid-fade.
    sequence_.Insert(0.0, Engine::Ui::Fade(tweens_, *graphic, alpha, kDuration));
  }
  sequence_.SetUpdate(TimeKind::Real);
}

LabelDownUpAnimation::LabelDownUpAnimation(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& target)
    : UIAnimation(tweens, target), finishPosition_(target.AnchoredPosition()) {}

void LabelDownUpAnimation::Play(std::function<void()> /*completed*/) {
  Engine::Ui::Element* label = Target();
  if (label == nullptr) return;
  tween_.Kill(false);
  // With a finish y of 100 and the default indent, the label starts at 90 and rises to 100.
  label->SetAnchoredPosition({finishPosition_.x, finishPosition_.y - downIndent});
  tween_ = Engine::Ui::AnchorMove(tweens_, *label, finishPosition_, kDuration);
  tween_.SetUpdate(TimeKind::Real);
}

namespace {

Engine::Tween::Tween UniformScale(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& element,
                                  float end, double seconds) {
  // Only x is read but all three axes are written, so an uneven scale becomes uniform at the first
  // step.
  return tweens
      .To<float>([e = &element] { return e->LocalScale().x; },
                 [e = &element](const float& value) { e->SetLocalScale(Vector3(value)); }, end, seconds)
      .SetTarget(element.LifeToken())
      .SetUpdate(TimeKind::Real);
}

}  // namespace

void SqueezeAnimation::Play(std::function<void()> completed) {
  Engine::Ui::Element* element = Target();
  if (element == nullptr) return;
  onComplete_ = std::move(completed);
  tween_.Kill(false);
  tween_ = UniformScale(tweens_, *element, squeezedScale, kDuration);
  tween_.OnComplete([this, element] {
    // The release starts only when the squeeze completes and takes over tween_, so a later Play or
    // the destructor kills whichever half is running.
    tween_ = UniformScale(tweens_, *element, 1.0f, kDuration);
    tween_.OnComplete([this] {
      if (onComplete_) onComplete_();
    });
  });
}

}  // namespace TW::RH::ScenicLogic::Meta
