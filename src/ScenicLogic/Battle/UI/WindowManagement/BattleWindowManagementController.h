// Shows every full-screen window of the battle scene (BattleWindow.h has the contract windows rely on):
// takes BattleShowWindowEvent requests in order, builds each window from its template on first use,
// shows it one frame after it is ready, tracks the newest shown window as active and hides it on
// HideActiveBattleWindowEvent. Windows become children of the manager's object, and their interface
// subtrees children of the manager's interface root.
//
// Services, from the injector when the manager is created (its provider also injects each window): the event
// bus, the content (Engine::Resources), the interface (Engine::Ui::UiSystem), the task scheduler, the
// component registry that knows the window classes, and optionally a widget registry (the built-in widgets
// otherwise).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Signal.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Component.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Canvas.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::Engine {
class ComponentRegistry;
class Resources;
namespace Tasks {
class TaskScheduler;
}
namespace Ui {
class Element;
class UiSystem;
class WidgetRegistry;
}  // namespace Ui
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

class BattleWindowManagementController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.BattleWindowManagementController";
  // Window templates are "Windows/" + WindowName.
  static constexpr std::string_view kTemplateFolder = "Windows/";
  // The manager's interface root: every window draws above the HUD and its overlays.
  static constexpr Engine::Ui::UiLayer kLayer = Engine::Ui::UiLayer::Windows;

  BattleWindowManagementController();
  ~BattleWindowManagementController() override;

  // Reads and builds every registered window's template into the content's kept trees, so that no
  // opening reads or builds one (start-up does it behind the loading screen). A broken template is left
  // for its opening to report.
  static void BuildWindowTemplates(const Engine::Resources& resources);

  // Windows that already exist in the scene, registered at start in this order. Call before Start.
  void SetStartUpWindows(std::vector<Engine::Handle<BattleWindow>> windows) {
    startUpWindows_ = std::move(windows);
  }

  // Takes the services and makes the interface root.
  void Awake() override;
  // Registers the start-up windows, then takes requests.
  void Start() override;
  // Stops taking requests and forgets every window (windows are not hidden or destroyed by it).
  void OnDestroy() override;

  // The handlers of the two requests.
  void AddWindowToQueue(const BattleShowWindowEvent& request);
  void OnHideActiveBattleWindow(const HideActiveBattleWindowEvent&);

  // The window tracked as shown, or none.
  [[nodiscard]] BattleWindow* ActiveWindow() const { return activeWindow_.Get(); }
  // The live window registered for a data type, or none.
  [[nodiscard]] BattleWindow* RegisteredWindow(std::type_index dataType) const;
  [[nodiscard]] size_t QueuedRequests() const { return requestQueue_.size(); }
  // Whether a window is shown, asked for, or on its way to being shown.
  [[nodiscard]] bool IsBusy() const { return activeWindow_.Get() != nullptr || ShowsPending(); }
  // Whether a window is asked for or on its way to being shown.
  [[nodiscard]] bool ShowsPending() const { return !requestQueue_.empty() || showsUnderway_ > 0; }
  // Where the windows' interface subtrees live.
  [[nodiscard]] Engine::Ui::Element* InterfaceRoot() const;

 private:
  struct Entry {
    Engine::Handle<BattleWindow> window;
    Connection hidden;
  };

  Engine::Tasks::Task<> TryShowWindowAsync(std::function<void()> hideOldWindow);
  Engine::Tasks::Task<BattleWindow*> GetWindowAsync(std::shared_ptr<Types::IWindowData> data);
  Engine::Tasks::Task<> LoadWindowAsync(std::shared_ptr<Types::IWindowData> data);
  // Builds the window of the template at `path` under the manager; throws the invalid-name error.
  BattleWindow& BuildWindow(const std::string& path, std::string_view windowName);
  void Register(std::type_index dataType, BattleWindow& window);
  void OnWindowHided(BattleWindow& window);
  void OnActiveWindowHided(BattleWindow& window);
  void Forget(std::type_index dataType, const BattleWindow& window);

  std::vector<Engine::Handle<BattleWindow>> startUpWindows_;
  std::unordered_map<std::type_index, Entry> windowByDataType_;
  std::deque<std::shared_ptr<Types::IWindowData>> requestQueue_;
  // Runs of TryShowWindowAsync still on their way.
  int showsUnderway_ = 0;
  Engine::Handle<BattleWindow> activeWindow_;

  std::shared_ptr<CoreLogic::Container::IServiceProvider> provider_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::ComponentRegistry> components_;
  std::shared_ptr<Engine::Ui::WidgetRegistry> widgets_;
  Engine::Ui::Element* root_ = nullptr;
  std::weak_ptr<const void> rootLife_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
