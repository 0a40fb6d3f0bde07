/*
 * Builds the toast's animation on the first show that finds both the tweens and a CanvasGroup,
 * then replays that one sequence. Showing switches the canvas on, and completion runs the clean-up
 * that switches it off again.
 */
#include "ScenicLogic/Common/UI/ErrorController.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Common::UI {

Engine::Ui::Canvas* ErrorController::Canvas() const {
  return Owner().Get<Engine::Ui::Canvas>();
}

Engine::Ui::CanvasGroup* ErrorController::CanvasGroup() const {
  return Owner().Get<Engine::Ui::CanvasGroup>();
}

void ErrorController::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  if (Engine::Ui::Canvas* canvas = Canvas()) canvas->SetEnabled(false);
  if (Engine::Ui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0.0f);
}

void ErrorController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ErrorController::ShowError() {
  Engine::Ui::CanvasGroup* group = CanvasGroup();
  if (!tween_.IsActive()) {
    // Attached before the provider was set, the toast takes the tweens at its first show after.
    if (!tweens_) Injection::ScenicInjector::Inject(*this);
    const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
    // Nothing has been built or shown yet, so a later call can try again.
    if (!tweens || group == nullptr) return;
    // The resting place is read once, here; the rise is measured from it and the clean-up returns
    // to it.
    defaultAnchoredPos_ = Owner().AnchoredPosition();
    tween_ = tweens->CreateSequence();
    tween_.Insert(0.0,
                  Engine::Ui::Fade(*tweens, *group, 1.0f, fadeTime).SetEase(Engine::Tween::Ease::OutQuad));
    tween_.Insert(0.0,
                  Engine::Ui::AnchorMoveY(*tweens, Owner(), defaultAnchoredPos_.y + moveDistance, errorTime));
    // With the default 0.8 and 0.2 the fade out starts at 0.6 and ends at 0.8, together with the
    // rise.
    tween_.Insert(errorTime - fadeTime, Engine::Ui::Fade(*tweens, *group, 0.0f, fadeTime));
    tween_.OnComplete([this] { CleanUpAfterAnimation(); });
    // The finished sequence has to survive, since later calls replay it.
    tween_.SetAutoKill(false);
    tween_.SetUpdate(Clock());
    tween_.Rewind();
  }
  // Tested before the rewind, so a call during playback does not restart the toast.
  if (IsPlaying()) return;
  tween_.Rewind();
  if (Engine::Ui::Canvas* canvas = Canvas()) canvas->SetEnabled(true);
  tween_.Play();
}

void ErrorController::CleanUpAfterAnimation() {
  if (Engine::Ui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0.0f);
  Owner().SetAnchoredPosition(defaultAnchoredPos_);
  if (Engine::Ui::Canvas* canvas = Canvas()) canvas->SetEnabled(false);
}

}  // namespace TW::RH::ScenicLogic::Common::UI
