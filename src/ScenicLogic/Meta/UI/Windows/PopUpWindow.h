// The base of the hub's popups, put on the popup template's root beside its Canvas and CanvasGroup.
// ShowRequest switches the canvas on, runs ProcessShowAsync, then makes the popup interactable, marks it
// shown and plays the WindowShow sound; HideRequest marks it hidden and not interactable, runs
// ProcessHideAsync, switches the canvas off and raises OnHiddenAction. While shown, the back key calls
// OnClickBackButton when nothing drawn over the popup takes it first.
//
// A subclass builds itself in OnCreated, which runs once, at the popup's first tick or first
// ShowRequest (when its children exist), after Inject.
#pragma once

#include <memory>

#include "Common/Reactive/Disposable.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows {

class PopUpWindow : public Engine::Ui::Widget {
 public:
  ~PopUpWindow() override;

  void ShowRequest();
  void HideRequest();
  [[nodiscard]] bool IsShownNow() const { return isShownNow_; }

  // After every hide has finished.
  Engine::Ui::Stream<> OnHiddenAction;

  void Tick(float seconds) override;

 protected:
  PopUpWindow() = default;
  // A copy builds and listens on its own.
  PopUpWindow(const PopUpWindow& other) : Widget(other) {}

  // Takes the services from the global provider; a subclass calls the base first.
  virtual void Inject();
  virtual void OnCreated() {}
  virtual Engine::Tasks::Task<> ProcessShowAsync() { co_return; }
  virtual Engine::Tasks::Task<> ProcessHideAsync() { co_return; }
  virtual void OnClickBackButton() {}

  // Waits made by the popup end when it is destroyed.
  [[nodiscard]] Engine::Tasks::CancellationToken Lifetime() const { return lifetime_->Token(); }
  [[nodiscard]] Engine::Tasks::TaskScheduler* Scheduler() const { return scheduler_.get(); }

 private:
  void EnsureCreated();
  Engine::Tasks::Task<> ShowAsync();
  Engine::Tasks::Task<> HideAsync();

  bool created_ = false;
  bool isShownNow_ = false;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::Tasks::CancellationSource> lifetime_ =
      std::make_shared<Engine::Tasks::CancellationSource>();
  TW::RH::Common::Reactive::Disposable backKey_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows
