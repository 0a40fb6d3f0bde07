#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows {

PopUpWindow::~PopUpWindow() {
  lifetime_->Cancel();
}

void PopUpWindow::Inject() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if (!provider) return;
  scheduler_ = provider->GetService<Engine::Tasks::TaskScheduler>();
  // A shown popup sits over its window: the back key is its first.
  if (const auto ui = provider->GetService<Engine::Ui::UiSystem>()) {
    backKey_ = ui->Events().TakeBack([this] { return &Owner(); },
                                     [this] {
                                       if (!isShownNow_) return false;
                                       OnClickBackButton();
                                       return true;
                                     });
  }
}

void PopUpWindow::EnsureCreated() {
  if (created_) return;
  created_ = true;
  Inject();
  OnCreated();
}

void PopUpWindow::Tick(float /*seconds*/) {
  EnsureCreated();
}

void PopUpWindow::ShowRequest() {
  EnsureCreated();
  Engine::Tasks::Forget(ShowAsync());
}

void PopUpWindow::HideRequest() {
  Engine::Tasks::Forget(HideAsync());
}

Engine::Tasks::Task<> PopUpWindow::ShowAsync() {
  const auto lifetime = lifetime_;
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(true);
  co_await ProcessShowAsync();
  if (lifetime->IsCancellationRequested()) co_return;
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetInteractable(true);
  isShownNow_ = true;
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
}

Engine::Tasks::Task<> PopUpWindow::HideAsync() {
  const auto lifetime = lifetime_;
  isShownNow_ = false;
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetInteractable(false);
  co_await ProcessHideAsync();
  if (lifetime->IsCancellationRequested()) co_return;
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(false);
  OnHiddenAction.Emit();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows
