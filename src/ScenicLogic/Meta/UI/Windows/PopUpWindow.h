// The base of the hub's popups, put on the popup template's root beside its Canvas and CanvasGroup.
// When it is created its canvas goes off and its group stops taking input. ShowRequest plays the
// WindowShow sound, switches the canvas on, runs ProcessShowAsync, then makes the popup interactable and
// marks it shown; HideRequest marks it hidden, runs PrepareForHiding (input off), ProcessHideAsync and
// FinalizeHiding (canvas off, then OnHiddenAction). Neither checks the state: a second show replays the
// show. While shown, the back key calls OnClickBackButton (the base hides) when nothing drawn over the
// popup takes it first. "backgroundCloseButton" (optional, a path under the root) hides it when clicked.
//
// A subclass builds itself in OnCreated, which runs once, at the popup's first tick or first
// ShowRequest (when its children exist), after Inject.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Reactive/Disposable.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/WidgetLifetime.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows {

class PopUpWindow : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  ~PopUpWindow() override;

  void ShowRequest();
  void HideRequest();
  [[nodiscard]] bool IsShownNow() const { return isShownNow_; }

  // After every hide has finished.
  Engine::Ui::Stream<> OnHiddenAction;

  void Tick(float seconds) override;
  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<PopUpWindow>& JsonFields();

 protected:
  PopUpWindow() = default;
  // A copy builds and listens on its own.
  PopUpWindow(const PopUpWindow&) = default;

  // Takes the services from the global provider; a subclass calls the base first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  virtual void OnCreated() {}
  virtual Engine::Tasks::Task<> ProcessShowAsync() { co_return; }
  virtual Engine::Tasks::Task<> ProcessHideAsync() { co_return; }
  // Input off; a subclass that overrides it calls the base.
  virtual void PrepareForHiding();
  // Canvas off, then OnHiddenAction; a subclass that overrides it calls the base.
  virtual void FinalizeHiding();
  // The back key while shown; the base hides.
  virtual void OnClickBackButton() { HideRequest(); }

  // Waits made by the popup end when it is destroyed.
  [[nodiscard]] Engine::Tasks::CancellationToken Lifetime() const { return lifetime_->Token(); }
  [[nodiscard]] Engine::Tasks::TaskScheduler* Scheduler() const { return scheduler_.get(); }

 private:
  void EnsureCreated();
  Engine::Tasks::Task<> ShowAsync();
  Engine::Tasks::Task<> HideAsync();

  std::string backgroundCloseButton_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> backgroundClick_;
  Engine::Ui::Fresh<bool> created_ = false;
  Engine::Ui::Fresh<bool> isShownNow_ = false;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tasks::TaskScheduler>> scheduler_;
  WidgetLifetime lifetime_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> backKey_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows
