/*
 * Plays the level-up entrance and the chosen ability's banner as tween sequences. StartSAnimations
 * puts the parts at their hidden start, drops the title and fades in the background, while a delay
 * sequence later triggers the title's group fade and then the cards' squeeze. Resting positions,
 * scales and alpha are read from the elements before anything moves, and old tweens are killed
 * before new ones start, so repeated shows end in the same place. Tweens hold callbacks and raw
 * element pointers, so their owners kill them on destruction.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpAnimations.h"

#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

using Engine::Tasks::TimeKind;
using TW::RH::Common::Vector2;

// ---- LevelUpAbilityFadeAnimation ----

void LevelUpAbilityFadeAnimation::Stop() {
  // Read before the kills, because a killed tween no longer counts as active and the scale would
  // then not be restored.
  const bool running = squeeze_.IsActive() || fade_.IsActive();
  squeeze_.Kill();
  fade_.Kill();
  // Cut short, the target would keep a stretched scale and take it as its own at the next entrance.
  if (running && target_ != nullptr && !targetLife_.expired()) target_->SetLocalScale(startScale_);
}

void LevelUpAbilityFadeAnimation::ProcessShow(Engine::Tween::TweenManager& tweens,
                                              Engine::Ui::CanvasGroup& group, Engine::Ui::Element& target) {
  // Stopping first restores the scale of an interrupted entrance, so the value read below is the
  // resting scale and not one from mid-squeeze.
  Stop();
  target_ = &target;
  // Lets a later Stop, including the one in the destructor, notice that the element has gone
  // before it follows the raw pointer.
  targetLife_ = target.LifeToken();
  startScale_ = target.LocalScale();
  // startScale is a factor on the resting scale, while finishScale is used as the target itself.
  // With a resting scale of 1.0 the defaults go 0.9, 1.1, 1.0 in 0.3 s.
  target.SetLocalScale(startScale_ * startScale);
  squeeze_ = tweens.CreateSequence();
  squeeze_.Append(Engine::Ui::Scale(tweens, target, finishScale, animationStartDuration))
      .Append(Engine::Ui::Scale(tweens, target, startScale_, animationFinishDuration));
  squeeze_.SetUpdate(TimeKind::Real);
  fade_ = Engine::Ui::Fade(tweens, group, 1.0f, animationStartDuration);
  fade_.SetUpdate(TimeKind::Real);
}

// ---- LevelUpAnimationController ----

LevelUpAnimationController::LevelUpAnimationController(Engine::Tween::TweenManager& tweens,
                                                       LevelUpAnimationTargets targets)
    : tweens_(tweens), targets_(targets) {
  // The title's fade keeps the pace this window was made with.
  labelFadeAnimation.animationDuration = 0.2f;
  // Captured once, before the first drop; every later run starts from and returns to these values.
  if (targets_.label != nullptr) labelPosition_ = targets_.label->AnchoredPosition();
  if (targets_.background != nullptr) backgroundAlpha_ = targets_.background->GetColor().a;
}

LevelUpAnimationController::~LevelUpAnimationController() {
  // The delayed callbacks capture this, so they must not outlive the controller. The cards'
  // animation stops itself in its own destructor.
  animationDelay_.Kill();
  labelDownUp_.Kill();
  backgroundFade_.Kill();
  labelFadeAnimation.Stop();
}

void LevelUpAnimationController::StartSAnimations() {
  // A pending delay from an earlier start would otherwise fire its callbacks in the middle of this
  // run.
  animationDelay_.Kill();
  abilitiesFadeAnimation.Stop();
  labelFadeAnimation.Stop();
  if (targets_.labelGroup != nullptr) targets_.labelGroup->SetAlpha(0.0f);
  if (targets_.abilitiesGroup != nullptr) targets_.abilitiesGroup->SetAlpha(0.0f);
  if (targets_.label != nullptr) {
    labelDownUp_.Kill();
    Engine::Ui::Element& label = *targets_.label;
    // For a resting y of 100 the title starts at 140, passes its place to 90 in 0.15 s and settles
    // at 100 in another 0.1 s.
    label.SetAnchoredPosition({labelPosition_.x, labelPosition_.y + LabelDrop});
    labelDownUp_ = tweens_.CreateSequence();
    labelDownUp_.Append(Engine::Ui::AnchorMoveY(tweens_, label, labelPosition_.y - LabelDrop / 4, 0.15))
        .Append(Engine::Ui::AnchorMoveY(tweens_, label, labelPosition_.y, 0.1));
    labelDownUp_.SetUpdate(TimeKind::Real);
  }
  if (Engine::Ui::Graphic* background = targets_.background) {
    backgroundFade_.Kill();
    // Only the alpha is zeroed; the fade brings it back to the authored value, which need not be
    // fully opaque.
    Engine::Ui::Color color = background->GetColor();
    color.a = 0.0f;
    background->SetColor(color);
    backgroundFade_ = Engine::Ui::Fade(tweens_, *background, backgroundAlpha_, 0.2);
    backgroundFade_.SetUpdate(TimeKind::Real);
  }
  animationDelay_ = tweens_.CreateSequence();
  animationDelay_
      .InsertCallback(StepDelay,
                      [this] {
                        if (targets_.labelGroup != nullptr && targets_.label != nullptr)
                          labelFadeAnimation.ProcessShow(tweens_, *targets_.labelGroup, *targets_.label);
                      })
      .InsertCallback(2 * StepDelay, [this] { AfterAnimation(); });
  animationDelay_.SetUpdate(TimeKind::Real);
}

void LevelUpAnimationController::AfterAnimation() {
  if (targets_.abilitiesGroup != nullptr && targets_.abilities != nullptr)
    abilitiesFadeAnimation.ProcessShow(tweens_, *targets_.abilitiesGroup, *targets_.abilities);
}

// ---- AbilityInfo ----

AbilityInfo::AbilityInfo(Engine::Ui::Element& banner, Engine::Tween::TweenManager& tweens, float screenWidth)
    : banner_(&banner),
      tweens_(tweens),
      canvas_(banner.Get<Engine::Ui::Canvas>()),
      position_(banner.AnchoredPosition()),
      startPosition_(position_ - Vector2(screenWidth, 0.0f)),
      finishPosition_(position_ + Vector2(screenWidth, 0.0f)),
      scale_(banner.LocalScale()) {
  Hide();
}

AbilityInfo::~AbilityInfo() {
  sequence_.Kill();
}

void AbilityInfo::Show() {
  if (canvas_ != nullptr) canvas_->SetEnabled(true);
}

void AbilityInfo::Hide() {
  if (canvas_ != nullptr) canvas_->SetEnabled(false);
}

void AbilityInfo::Stop() {
  // Killed before the resets, so that no running tween moves the banner off its place again.
  sequence_.Kill();
  banner_->SetAnchoredPosition(position_);
  banner_->SetLocalScale(scale_);
  Hide();
}

bool AbilityInfo::IsVisible() const {
  return canvas_ != nullptr && canvas_->Enabled() && banner_->ActiveInHierarchy();
}

void AbilityInfo::ProcessShow(const std::string& name, const std::string& description) {
  if (Engine::Ui::Element* found = banner_->Find("Name"))
    if (auto* text = found->Get<Engine::Ui::Text>()) text->SetValue(name);
  if (Engine::Ui::Element* found = banner_->Find("Description"))
    if (auto* text = found->Get<Engine::Ui::Text>()) text->SetValue(description);
  static const Vector3 kStartScale(2.0f, 0.5f, 1.0f);
  static const Vector3 kScaleRight(1.2f, 1.0f, 1.0f);
  static const Vector3 kScaleLeft(0.8f, 1.0f, 1.0f);
  Show();
  // With a resting x of 0 and a width of 1080, the banner enters from -1080 and leaves towards
  // 1080.
  banner_->SetAnchoredPosition(startPosition_);
  banner_->SetLocalScale(kStartScale);
  sequence_.Kill();
  sequence_ = tweens_.CreateSequence();
  Engine::Ui::Element& banner = *banner_;
  // In 0.1 s, rest from 0.3 s for 4 s, out from 4.3 s; the extra stretch at 4.5 s goes with the exit.
  sequence_.Append(Engine::Ui::AnchorMove(tweens_, banner, position_, 0.1))
      .Join(Engine::Ui::Scale(tweens_, banner, kScaleRight, 0.1))
      .Append(Engine::Ui::Scale(tweens_, banner, scale_, 0.2))
      .AppendInterval(RestSeconds)
      .Append(Engine::Ui::Scale(tweens_, banner, kScaleLeft, 0.2))
      .Append(Engine::Ui::AnchorMove(tweens_, banner, finishPosition_, 0.1))
      .Insert(4.5, Engine::Ui::Scale(tweens_, banner, kScaleRight, 0.1));
  // Only the canvas goes off here; the banner stays at its exit position until the next show or
  // Stop places it again.
  sequence_.OnComplete([this] { Hide(); });
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
