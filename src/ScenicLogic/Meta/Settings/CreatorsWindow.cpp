/*
 * Runs the credits popup: a show animation, then a slow scroll from top to bottom that ends early
 * when the player drags the list. The scroll tween and the drag subscription live together, from
 * StartScroll to StopScroll.
 */
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Meta/Settings/CreatorsScrollRect.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

CreatorsWindow::~CreatorsWindow() {
  scrollMove_.Kill();
  if (showHideAnimation_) showHideAnimation_->Stop();
}

CreatorsScrollRect* CreatorsWindow::ScrollRect() const {
  return scrollRect_.empty() ? nullptr : WidgetAt<CreatorsScrollRect>(Owner(), scrollRect_);
}

void CreatorsWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PopUpWindow::InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void CreatorsWindow::OnCreated() {
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  Engine::Ui::Element* target = ElementAt(Owner(), animationTarget_);
  // When one of these is missing no animation is made, and showing and hiding go on without it.
  if (tweens_ && Scheduler() != nullptr && group != nullptr && target != nullptr)
    showHideAnimation_ = std::make_unique<ImmersionShowHideAnimation>(*tweens_, *Scheduler(), *target, *group,
                                                                      &animationSettings_);
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    closeClick_ = close->OnClick().Subscribe([this] {
      // Clicks while the window is not shown are ignored, so they cannot ask for a hide.
      if (IsShownNow()) HideRequest();
    });
}

Engine::Tasks::Task<> CreatorsWindow::ProcessShowAsync() {
  if (showHideAnimation_) co_await showHideAnimation_->PlayShowAnimationAsync();
  StartScroll();
}

Engine::Tasks::Task<> CreatorsWindow::ProcessHideAsync() {
  if (showHideAnimation_) co_await showHideAnimation_->PlayHideAnimationAsync();
}

void CreatorsWindow::FinalizeHiding() {
  // The list keeps moving during the hide animation and stops only here.
  StopScroll();
  PopUpWindow::FinalizeHiding();
}

void CreatorsWindow::StartScroll() {
  CreatorsScrollRect* scroll = ScrollRect();
  if (scroll == nullptr || !tweens_) return;
  // Drops an earlier tween and subscription, so showing again never leaves two running.
  StopScroll();
  // The stream fires on drag steps only, so the tween's own moves do not cancel it.
  drag_ = scroll->onDrag.Subscribe([this] { OnScrollDragged(); });
  // 1 is the top and 0 the bottom; placed before the tween so that it starts from the top.
  scroll->SetVerticalNormalizedPosition(1.0f);
  scrollMove_ = tweens_->To<float>([scroll] { return scroll->NormalizedPosition().y; },
                                   [scroll](const float& y) { scroll->SetVerticalNormalizedPosition(y); },
                                   0.0f, kScrollSeconds);
  // The credits are read in a paused game too.
  scrollMove_.SetEase(Engine::Tween::Ease::Linear)
      .SetUpdate(Engine::Tasks::TimeKind::Real)
      .SetLink(Lifetime());
}

void CreatorsWindow::StopScroll() {
  scrollMove_.Kill();
  drag_.Dispose();
}

// The player took the list: it is theirs until the credits show again.
void CreatorsWindow::OnScrollDragged() {
  scrollMove_.Kill();
}

}  // namespace TW::RH::ScenicLogic::Meta::Settings
