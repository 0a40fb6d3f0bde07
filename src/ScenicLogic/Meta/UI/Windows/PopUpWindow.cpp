/*
 * Runs a popup from its one-time creation through showing and hiding, and answers the back key.
 * EnsureCreated is reached from Tick or ShowRequest, whichever comes first; ShowAsync and
 * HideAsync then run as forgotten tasks around the subclass's own steps. isShownNow_ ties the
 * paths together: a show sets it at its end, a hide clears it at its start, and the back key
 * handler reads it.
 */
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows {

namespace {

// Walks the subtree depth first, an element's own popups before those of its children. The
// pointers are borrowed, so the list is meant for immediate use.
void CollectShown(const Engine::Ui::Element& element, std::vector<PopUpWindow*>& into) {
  for (const auto& widget : element.Widgets())
    if (auto* popup = dynamic_cast<PopUpWindow*>(widget.get()); popup != nullptr && popup->IsShownNow())
      into.push_back(popup);
  for (const auto& child : element.Children()) CollectShown(*child, into);
}

}  // namespace

PopUpWindow::~PopUpWindow() {
  // Lets a suspended ShowAsync or HideAsync see that the popup is gone.
  lifetime_->Cancel();
}

void PopUpWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  // A shown popup sits over its window: the back key is its first. Every popup shown at that moment
  // answers the same press, so one press closes them all, and none reaches a window below.
  if (const auto ui = provider.GetService<Engine::Ui::UiSystem>()) {
    backKey_ = ui->Events().TakeBack([this] { return &Owner(); },
                                     [this, weakUi = std::weak_ptr<Engine::Ui::UiSystem>(ui)] {
                                       if (!isShownNow_) return false;
                                       // Gathered in full before any popup is told to hide, since
                                       // hiding changes the flag the walk tests.
                                       std::vector<PopUpWindow*> shown;
                                       // The system is captured weakly, so the handler does not
                                       // extend its life. If it has gone, the list stays empty
                                       // here.
                                       if (const auto system = weakUi.lock())
                                         for (const auto& root : system->Roots()) CollectShown(*root, shown);
                                       // Adds this popup if the walk did not reach it, so it still
                                       // answers its own press; the search keeps it from being
                                       // called twice.
                                       if (std::find(shown.begin(), shown.end(), this) == shown.end())
                                         shown.push_back(this);
                                       for (PopUpWindow* popup : shown) popup->OnClickBackButton();
                                       return true;
                                     });
  }
}

void PopUpWindow::EnsureCreated() {
  if (created_) return;
  // Set before the setup, so a call that comes back here during Inject or OnCreated returns at
  // once instead of building twice.
  created_ = true;
  Injection::ScenicInjector::Inject(*this);
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(false);
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetInteractable(false);
  if (!backgroundCloseButton_.empty())
    if (auto* button = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), backgroundCloseButton_))
      backgroundClick_ = button->OnClick().Subscribe([this] { HideRequest(); });
  OnCreated();
}

void PopUpWindow::Tick(float /*seconds*/) {
  EnsureCreated();
}

void PopUpWindow::ShowRequest() {
  // Creation switches the canvas off and ShowAsync switches it on. In the other order, or with
  // creation left to a later Tick, a popup being shown would go dark.
  EnsureCreated();
  Engine::Tasks::Forget(ShowAsync());
}

void PopUpWindow::HideRequest() {
  Engine::Tasks::Forget(HideAsync());
}

Engine::Tasks::Task<> PopUpWindow::ShowAsync() {
  // Kept in the coroutine because the popup may be destroyed during the wait; afterwards this can
  // still be asked, while the members cannot be touched.
  const auto lifetime = lifetime_.Shared();
  // The sound comes with the request, before the appearance has played.
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(true);
  co_await ProcessShowAsync();
  if (lifetime->IsCancellationRequested()) co_return;
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetInteractable(true);
  // Set last, so the back key handler declines presses while the popup is still appearing.
  isShownNow_ = true;
}

void PopUpWindow::PrepareForHiding() {
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetInteractable(false);
}

void PopUpWindow::FinalizeHiding() {
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(false);
  OnHiddenAction.Emit();
}

Engine::Tasks::Task<> PopUpWindow::HideAsync() {
  const auto lifetime = lifetime_.Shared();
  isShownNow_ = false;
  PrepareForHiding();
  co_await ProcessHideAsync();
  // A popup destroyed during the wait does not emit OnHiddenAction, so listeners cannot count on
  // it for each HideRequest.
  if (lifetime->IsCancellationRequested()) co_return;
  FinalizeHiding();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows
