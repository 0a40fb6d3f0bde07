// The base of every full-screen window, in battle and over the chapter world. A window is a scene
// component on its own object under the window manager; its interface subtree is built from the window
// template "Windows/<WindowName>" and lives under the manager's interface root.
//
// How a window is opened and tracked (BattleWindowManagementController):
//  - Raise BattleShowWindowEvent with a new data record and CloseActive. The record's exact run-time type
//    picks the window; its WindowName names the template. Every caller passes CloseActive true except
//    one that must open over the active window (the inventory): with true, the window tracked as active
//    when the new one is about to be shown is hidden first.
//  - The manager tracks one window, the newest one shown. A request of the type of the tracked window is
//    dropped. Requests are queued; each is shown no earlier than one frame after its window is ready.
//  - A window closes itself with HideRequest (close buttons, the back key); HideActiveBattleWindowEvent
//    hides the tracked one. Closing the tracked window raises, in this order: WindowHided,
//    BattleHiddenActiveWindowEvent, BattleChangeActiveWindowEvent (none), BattleCloseAllWindowsEvent.
//  - Every hide of every window then asks the state provider to save all states asynchronously.
//
// The template ("Windows/<WindowName>.json"): an interface element tree (UiTemplate.h) whose root also
// holds "window": {"type": "<registered full type name of the window class>", "keepAlive": false,
// "fields": {...the class's own fields}}. The root should carry a Canvas widget.
//  - KeepAlive false (the default): the window's object is destroyed after every hide and the manager
//    forgets it; the next request builds it anew from the template. True: it is only deactivated and is
//    reused with its state. Windows shown often (pause, ability choice) should be kept alive.
//
// What a subclass does:
//  - Derive from BattleWindowOf<TData>, register the class in the component registry, and answer
//    IsNeedToPauseGame. Read the request through WindowData() in the show steps; it is none while hidden.
//  - Wire buttons in OnCreated: it runs once, at the window's first showing, after registration, with the
//    view built (find elements with View()->Find("Panel/closeButton")).
//  - Take extra services by overriding Inject (call the base first).
//  - Override single steps; call the base step to keep its behaviour. Showing runs PrepareForShowing
//    (pause, activation), ProcessShow, FinalizeShowing, PlaySound (the WindowShow interface sound);
//    hiding runs PrepareForHiding, ProcessHide, FinalizeHiding (deactivation, pause and input released,
//    WindowHided, save). A step overridden without the base loses that behaviour.
//  - Pause: a window whose IsNeedToPauseGame is true holds the game's pause from PrepareForShowing until
//    FinalizeHiding or its destruction. Pause is a set of owners: the game stays paused while any pausing
//    window (or the pause button) still holds it.
//  - Input: BlockInput holds the interface's input lock until UnblockInput, FinalizeHiding or the window's
//    destruction, so an animation cut short never leaves input locked.
//  - HideRequest on a window that is not shown does nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Common/Holds.h"
#include "Common/Signal.h"
#include "CoreLogic/StateLoading/IStateProvider.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Component.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class Canvas;
}

namespace TW::RH::ScenicLogic::UI {
class InputLock;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {
class BattleWindowManagementController;
}

namespace TW::RH::ScenicLogic::Battle {

class BattleWindow : public Engine::Component, public Injection::IInjectableComponent {
 public:
  using Manager = UI::WindowManagement::BattleWindowManagementController;

  [[nodiscard]] bool KeepAlive() const { return keepAlive_; }
  // Set from the template before registration.
  void SetKeepAlive(bool keepAlive) { keepAlive_ = keepAlive; }
  // The window data type this window shows.
  [[nodiscard]] virtual std::type_index DataType() const = 0;
  // Whether the game is paused while the window is shown.
  [[nodiscard]] virtual bool IsNeedToPauseGame() const = 0;

  // Registration by the manager: sets Manager, injects the window from the manager's provider and
  // deactivates the window.
  void Init(Manager& manager, CoreLogic::Container::IServiceProvider& provider);
  // Takes the pause service, the state provider and the input lock (each may be none); a window that
  // needs more takes it here too and calls the base.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Shows the window with `data` (ignored by the base).
  virtual void ShowRequest(const std::shared_ptr<Types::IWindowData>& data);
  virtual void HideRequest();
  // Whether the window is shown (between PrepareForShowing and FinalizeHiding).
  [[nodiscard]] bool IsShown() const { return shown_; }

  // The window's interface subtree (none until the manager gives it one), and the canvas on its root.
  [[nodiscard]] Engine::Ui::Element* View() const;
  [[nodiscard]] Engine::Ui::Canvas* Canvas() const;
  // Makes `view` the window's subtree, as the last child of `parent`; it follows the window's activity
  // and is destroyed with the window.
  void SetView(std::unique_ptr<Engine::Ui::Element> view, Engine::Ui::Element& parent);

  // The manager that registered the window; none before.
  [[nodiscard]] Manager* GetManager() const { return manager_; }

  // Raised once per hide, after the window is deactivated and its pause released, before the save.
  Signal<BattleWindow&> WindowHided;

  void Awake() override { OnCreated(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  BattleWindow() = default;

  // Runs once, at the window's first activation (its first showing): wire buttons here.
  virtual void OnCreated() {}
  virtual void PlaySound();
  virtual void PrepareForShowing();
  virtual void ProcessShow() {}
  virtual void FinalizeShowing() {}
  virtual void PrepareForHiding() {}
  virtual void ProcessHide() {}
  virtual void FinalizeHiding();

  // Holds the input lock until UnblockInput, FinalizeHiding or destruction; a second call keeps one hold.
  void BlockInput();
  void UnblockInput() { inputHold_.reset(); }

  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pauseManager_;
  std::shared_ptr<CoreLogic::StateLoading::IStateProvider> stateProvider_;
  std::shared_ptr<ScenicLogic::UI::InputLock> inputLock_;

 private:
  void DestroyView();

  bool keepAlive_ = false;
  bool shown_ = false;
  Manager* manager_ = nullptr;
  Engine::Ui::Element* view_ = nullptr;
  std::weak_ptr<const void> viewLife_;
  std::optional<TW::RH::Common::Hold> pauseHold_;
  std::optional<TW::RH::Common::Hold> inputHold_;
};

// A window of one data type: ShowRequest takes only records of TData (others are ignored entirely), and
// WindowData() holds the record from ShowRequest until HideRequest.
template <class TData>
class BattleWindowOf : public BattleWindow {
 public:
  [[nodiscard]] std::type_index DataType() const final { return typeid(TData); }

  void ShowRequest(const std::shared_ptr<Types::IWindowData>& data) override {
    auto typed = std::dynamic_pointer_cast<TData>(data);
    if (!typed) return;
    windowData_ = std::move(typed);
    BattleWindow::ShowRequest(data);
  }
  void HideRequest() override {
    windowData_.reset();
    BattleWindow::HideRequest();
  }

  [[nodiscard]] const std::shared_ptr<TData>& WindowData() const { return windowData_; }

 private:
  std::shared_ptr<TData> windowData_;
};

}  // namespace TW::RH::ScenicLogic::Battle
