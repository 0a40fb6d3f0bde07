/*
 * Runs the rating prompt: the player picks stars and confirms, postpones or declines. Each answer
 * stores a status in the rate-us manager and raises a RateUsEvent, and answered_ allows one answer
 * per showing. Five stars lead to the store review and fewer to the feedback window inside the
 * same view; in both cases the prompt hides only when that step reports back through OnViewClosed.
 * View parts are looked up by path at each use, and a missing part just disables what depends on
 * it.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsBattleWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "ScenicLogic/Battle/UI/WindowManagement/InAppRateUsController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsProblemFeedbackWindow.h"
#include "ScenicLogic/UI/SelectingGroup.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

using CoreLogic::RateUs::RateUsStatus;

namespace {
// Four stars still open the feedback window; five go to the store.
constexpr int32_t kStarsForReview = 5;
}

void RateUsBattleWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  rateUsManager_ = provider.GetService<CoreLogic::RateUs::RateUsManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

Engine::Ui::Element* RateUsBattleWindow::ElementAt(const std::string& path) const {
  return View() != nullptr ? View()->Find(path) : nullptr;
}

Engine::Ui::Button* RateUsBattleWindow::ButtonAt(const std::string& path) const {
  Engine::Ui::Element* element = ElementAt(path);
  return element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr;
}

ScenicLogic::UI::SelectingGroup* RateUsBattleWindow::Stars() const {
  Engine::Ui::Element* element = ElementAt(rateUsStars_);
  return element != nullptr ? element->Get<ScenicLogic::UI::SelectingGroup>() : nullptr;
}

RateUsProblemFeedbackWindow* RateUsBattleWindow::FeedbackWindow() const {
  Engine::Ui::Element* element = ElementAt(problemFeedbackWindow_);
  return element != nullptr ? element->Get<RateUsProblemFeedbackWindow>() : nullptr;
}

int32_t RateUsBattleWindow::SelectedStars() const {
  const ScenicLogic::UI::SelectingGroup* stars = Stars();
  // Turns a zero-based index into a count: index 0 is one star, and -1 gives 0. OnClickOpen
  // ignores a count of 0.
  return stars != nullptr ? stars->SelectedIndex() + 1 : 0;
}

void RateUsBattleWindow::OnCreated() {
  if (Engine::Ui::Button* open = ButtonAt(openButton_)) {
    // Confirming stays disabled until a star is picked; the star subscription below enables it.
    open->SetInteractable(false);
    open_ = open->OnClick().Subscribe([this] { OnClickOpen(); });
  }
  if (Engine::Ui::Element* never = ElementAt(neverButton_)) never->SetActive(false);
  if (Engine::Ui::Button* never = ButtonAt(neverButton_))
    never_ = never->OnClick().Subscribe([this] { OnClickClose(); });
  if (Engine::Ui::Button* later = ButtonAt(laterButton_))
    later_ = later->OnClick().Subscribe([this] { OnClickLater(); });
  if (ScenicLogic::UI::SelectingGroup* stars = Stars())
    starPicked_ = stars->Selected().Subscribe([this](const auto&) {
      if (Engine::Ui::Button* open = ButtonAt(openButton_)) open->SetInteractable(true);
    });
  // The feedback window calls this back when it is done, which hides the whole prompt.
  if (RateUsProblemFeedbackWindow* feedback = FeedbackWindow()) feedback->Inject([this] { OnViewClosed(); });
}

void RateUsBattleWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // A kept window can be shown again, so the previous answer must not block the buttons.
  answered_ = false;
  // The never and later buttons exclude each other: exactly one of them is offered. Without a
  // manager it is the later button.
  const bool neverActive = rateUsManager_ != nullptr && rateUsManager_->IsNeverActive();
  if (Engine::Ui::Element* never = ElementAt(neverButton_)) never->SetActive(neverActive);
  if (Engine::Ui::Element* later = ElementAt(laterButton_)) later->SetActive(!neverActive);
}

void RateUsBattleWindow::ProcessShow() {
  BattleWindowOf::ProcessShow();
  auto* group = View() != nullptr ? View()->Get<Engine::Ui::CanvasGroup>() : nullptr;
  Engine::Ui::Element* body = ElementAt(body_);
  // The animation needs the tween manager, the group and the body; if one is missing, only the
  // base class's showing takes place.
  if (tweens_ && group && body) animationSettings_.ProcessShow(*tweens_, *group, *body);
}

// Started, not waited for: the window is gone as soon as it has hidden.
void RateUsBattleWindow::ProcessHide() {
  BattleWindowOf::ProcessHide();
  auto* group = View() != nullptr ? View()->Get<Engine::Ui::CanvasGroup>() : nullptr;
  Engine::Ui::Element* body = ElementAt(body_);
  if (tweens_ && group && body) animationSettings_.ProcessHide(*tweens_, *group, *body, {});
}

void RateUsBattleWindow::Raise(int32_t result) const {
  if (eventManager_) eventManager_->PushEvent(CoreLogic::RateUsEvent{.Result = result});
}

void RateUsBattleWindow::OnClickLater() {
  // Ignores a second click, as well as clicks that arrive while the window is not shown.
  if (answered_ || !IsShown()) return;
  answered_ = true;
  if (rateUsManager_) rateUsManager_->SetStatus(RateUsStatus::Later);
  HideRequest();
  Raise(CoreLogic::RateUsEvent::ShowLater().Result);
}

// Bound to the never button, so it records a lasting refusal rather than a plain close.
void RateUsBattleWindow::OnClickClose() {
  if (answered_ || !IsShown()) return;
  answered_ = true;
  if (rateUsManager_) rateUsManager_->SetStatus(RateUsStatus::Never);
  HideRequest();
  Raise(CoreLogic::RateUsEvent::NeverShow().Result);
}

void RateUsBattleWindow::OnClickOpen() {
  // Read before the guard, because a count of zero must leave answered_ false so that the player
  // can still choose.
  const int32_t stars = SelectedStars();
  if (answered_ || !IsShown() || stars <= 0) return;
  answered_ = true;
  if (stars >= kStarsForReview) {
    if (rateUsManager_) rateUsManager_->SetStatus(RateUsStatus::Open);
    // The prompt stays up until the review flow has ended.
    const Engine::Handle<RateUsBattleWindow> self(*this);
    // The review may end after this window is gone, so the callback holds a handle and does
    // nothing in that case.
    const auto closed = [self] {
      if (RateUsBattleWindow* window = self.Get()) window->OnViewClosed();
    };
    if (InAppRateUsController* review = InAppRateUsController::Instance()) {
      review->RequestReviews(closed);
    } else {
      // With no review controller in the scene nothing would call back later, so the prompt closes
      // at once.
      closed();
    }
  } else {
    if (rateUsManager_) rateUsManager_->SetStatus(RateUsStatus::LowRate);
    if (RateUsProblemFeedbackWindow* feedback = FeedbackWindow()) {
      feedback->OpenFeedbackWindow(stars);
    } else {
      OnViewClosed();
    }
  }
  // The star count itself is the event's result, so three stars raise a result of 3. This happens
  // right away, without waiting for the review or the feedback to finish.
  Raise(stars);
}

void RateUsBattleWindow::OnViewClosed() {
  HideRequest();
}

void RateUsBattleWindow::OnDestroy() {
  // The click and star handlers capture this window, so their subscriptions are let go before the
  // base class tears it down.
  later_ = {};
  never_ = {};
  open_ = {};
  starPicked_ = {};
  animationSettings_.Stop();
  BattleWindowOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
