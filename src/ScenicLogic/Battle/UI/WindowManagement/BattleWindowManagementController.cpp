/*
 * Turns battle window requests into shown windows. A request is queued and starts a run of
 * TryShowWindowAsync, which takes a request, finds or builds its window, waits a frame and shows
 * it. A window that hides reports back through its signal, and if it was the active one, another
 * run starts for whatever is still queued. Runs can overlap across their waits, so they share the
 * queue, the registry and the active window, and look windows up again after waiting. Awake must
 * come before Start, because registration hands each window the provider taken there.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "CoreLogic/Debug.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

namespace {

// A template that can't be read, a malformed "window" section and an unknown or non-window
// component type all end here with the same message, so the path is the only clue.
[[noreturn]] void ThrowInvalidName(const std::string& path) {
  throw std::invalid_argument("Implement battle window by path " + path);
}

// Windows are kept by the dynamic type of the data that asks for them.
std::type_index DataType(const Types::IWindowData& data) {
  return typeid(data);
}

}  // namespace

BattleWindowManagementController::BattleWindowManagementController() = default;
BattleWindowManagementController::~BattleWindowManagementController() = default;

void BattleWindowManagementController::Awake() {
  provider_ = Injection::InjectableSceneNode::EnsureOn(GetGameObject()).Provider();
  eventManager_ = provider_->GetService<CoreLogic::Events::EventManager>();
  resources_ = provider_->GetService<Engine::Resources>();
  ui_ = provider_->GetService<Engine::Ui::UiSystem>();
  scheduler_ = provider_->GetService<Engine::Tasks::TaskScheduler>();
  components_ = provider_->GetService<Engine::ComponentRegistry>();
  widgets_ = provider_->GetService<Engine::Ui::WidgetRegistry>();
  // From here on widgets_ is set, which BuildWindow relies on when it dereferences it without a
  // check.
  if (!widgets_) widgets_ = std::make_shared<Engine::Ui::WidgetRegistry>(WidgetTypes());
  if (ui_) {
    root_ = &ui_->CreateRoot(GetGameObject().Name(), Engine::Ui::SortOrderOf(kLayer));
    rootLife_ = root_->LifeToken();
  }
}

void BattleWindowManagementController::Start() {
  // Handles whose window is already gone are skipped. If two start-up windows share a data type,
  // the later one takes over the entry.
  for (const auto& handle : startUpWindows_) {
    if (BattleWindow* window = handle.Get()) Register(window->DataType(), *window);
  }
  // Returning before the subscriptions lets the request handlers use these services unchecked. The
  // interface is not on the list: without it windows are still built, but get no view.
  if (!eventManager_ || !scheduler_ || !resources_ || !components_) {
    CoreLogic::Debug::LogError(
        "BattleWindowManagementController needs the event bus, the task scheduler, the content and the "
        "component registry; it takes no requests");
    return;
  }
  eventManager_->SubscribeTo<&BattleWindowManagementController::AddWindowToQueue>(this);
  eventManager_->SubscribeTo<&BattleWindowManagementController::OnHideActiveBattleWindow>(this);
}

void BattleWindowManagementController::OnDestroy() {
  if (eventManager_) {
    eventManager_->UnSubscribeFrom<&BattleWindowManagementController::AddWindowToQueue>(this);
    eventManager_->UnSubscribeFrom<&BattleWindowManagementController::OnHideActiveBattleWindow>(this);
  }
  windowByDataType_.clear();
  if (Engine::Ui::Element* root = InterfaceRoot()) root->Destroy();
}

Engine::Ui::Element* BattleWindowManagementController::InterfaceRoot() const {
  // The token guards the raw root_ pointer, since the root can be destroyed elsewhere. If no root
  // was made, the weak pointer is empty and counts as expired too.
  return rootLife_.expired() ? nullptr : root_;
}

// An entry can outlive its window, so a null result means either no entry or a destroyed window.
BattleWindow* BattleWindowManagementController::RegisteredWindow(std::type_index dataType) const {
  const auto it = windowByDataType_.find(dataType);
  return it == windowByDataType_.end() ? nullptr : it->second.window.Get();
}

void BattleWindowManagementController::AddWindowToQueue(const BattleShowWindowEvent& request) {
  if (!request.windowData) return;
  const std::type_index dataType = DataType(*request.windowData);
  BattleWindow* active = activeWindow_.Get();
  // Only the active window's type is compared. Two requests of one type made before either is
  // shown are both queued.
  if (active != nullptr && active->DataType() == dataType) return;

  requestQueue_.push_back(request.windowData);
  // Copied out because the run outlives this call, and the event is only borrowed for its
  // duration.
  const bool closeActive = request.CloseActive;
  Engine::Tasks::Forget(TryShowWindowAsync([this, closeActive] {
    // The active window is looked up when the hiding happens, not when the request came in, so it
    // may be a different one by then.
    if (BattleWindow* shown = activeWindow_.Get(); shown != nullptr && closeActive) shown->HideRequest();
  }));
  eventManager_->PushEvent(BattleChangeActiveWindowEvent{activeWindow_.Get()});
}

void BattleWindowManagementController::OnHideActiveBattleWindow(const HideActiveBattleWindowEvent&) {
  if (BattleWindow* active = activeWindow_.Get()) active->HideRequest();
}

Engine::Tasks::Task<> BattleWindowManagementController::TryShowWindowAsync(
    std::function<void()> hideOldWindow) {
  // Counted until the run ends, also when it is cancelled with its component.
  struct Underway {
    int& runs;
    explicit Underway(int& counter) : runs(++counter) {}
    ~Underway() { --runs; }
  } underway(showsUnderway_);
  // Each run shows at most one window; the requests it leaves are taken by later runs.
  for (size_t count = requestQueue_.size(); count > 0; --count) {
    if (requestQueue_.empty()) co_return;
    std::shared_ptr<Types::IWindowData> data = requestQueue_.front();
    // Taken off before the first wait, so that an overlapping run can't pick the same request.
    // With a single request the queue is now empty, and only showsUnderway_ keeps ShowsPending
    // true until the window is up.
    requestQueue_.pop_front();
    BattleWindow* window = co_await GetWindowAsync(data);
    if (window == nullptr) continue;
    // The raw pointer must not be trusted across the frame wait or the hiding below; the handle
    // tells whether the window survived both.
    Engine::Handle<BattleWindow> handle(window);

    co_await scheduler_->NextFrame(DestroyCancellationToken());
    // Hiding the old window only now, when the new one is ready, avoids a gap while it loads. The
    // exchange empties the function so that it runs once.
    if (hideOldWindow) std::exchange(hideOldWindow, nullptr)();
    window = handle.Get();
    if (window == nullptr) {
      // The hidden old window was this one and is gone: the request starts over with a new copy.
      requestQueue_.push_front(std::move(data));
      Engine::Tasks::Forget(TryShowWindowAsync(nullptr));
      co_return;
    }
    // Set before ShowRequest, so that code run by the showing already finds this window as the
    // active one.
    activeWindow_ = window;
    window->ShowRequest(data);
    co_return;
  }
}

void BattleWindowManagementController::BuildWindowTemplates(const Engine::Resources& resources) {
  for (const std::string_view name : Types::kWindowNames) {
    // Caught per template, so a broken one doesn't keep the rest from being built. Other exception
    // types still leave the loop.
    try {
      (void)resources.Templates().Tree(resources, std::string(kTemplateFolder) + std::string(name),
                                       WidgetTypes());
    } catch (const Engine::Ui::UiTemplateError&) {
    }
  }
}

Engine::Tasks::Task<BattleWindow*> BattleWindowManagementController::GetWindowAsync(
    std::shared_ptr<Types::IWindowData> data) {
  const std::type_index dataType = DataType(*data);
  // A destroyed entry counts as missing: its window is built anew.
  if (RegisteredWindow(dataType) == nullptr) co_await LoadWindowAsync(data);
  co_return RegisteredWindow(dataType);
}

Engine::Tasks::Task<> BattleWindowManagementController::LoadWindowAsync(
    std::shared_ptr<Types::IWindowData> data) {
  const std::string windowName = data->WindowName();
  const std::string path = std::string(kTemplateFolder) + windowName;
  // Content loads complete on a later frame.
  co_await scheduler_->NextFrame(DestroyCancellationToken());
  const std::type_index dataType = DataType(*data);
  // Another run may have registered this type during the wait. Two quick requests for one new type
  // both find it missing; the first to resume builds it, and the second stops here and shares that
  // window.
  if (RegisteredWindow(dataType) != nullptr) co_return;
  Register(dataType, BuildWindow(path, windowName));
}

BattleWindow& BattleWindowManagementController::BuildWindow(const std::string& path,
                                                            std::string_view windowName) {
  Engine::Ui::TemplateCache* templates = resources_ ? &resources_->Templates() : nullptr;
  const nlohmann::ordered_json* document = templates ? templates->Document(*resources_, path) : nullptr;
  if (document == nullptr || !document->is_object()) ThrowInvalidName(path);
  const auto window = document->find("window");
  if (window == document->end() || !window->is_object() || !window->contains("type") ||
      !window->at("type").is_string())
    ThrowInvalidName(path);
  const Engine::ComponentRegistry::Entry* entry =
      components_ ? components_->Find(window->at("type").get<std::string>()) : nullptr;
  if (entry == nullptr) ThrowInvalidName(path);
  // Anything but a literal true, such as a missing key or the number 1, means the window is
  // forgotten after it hides.
  const bool keepAlive = window->contains("keepAlive") && window->at("keepAlive").is_boolean() &&
                         window->at("keepAlive").get<bool>();
  // Cloned because the cached tree serves later openings as well. Doing it before the object is
  // created means a template error leaves nothing to clean up.
  auto view = templates->Tree(*resources_, path, *widgets_).Clone();

  // Built inactive, so that the window's creation step runs at its first showing, after registration.
  Engine::GameObject& object = GetWorld().CreateGameObject(std::string(windowName), &GetTransform());
  object.SetActive(false);
  BattleWindow* made = nullptr;
  // A failure while adding the component or reading its fields must not leave a half-built object
  // under the manager, so it is destroyed before the error goes on.
  try {
    made = dynamic_cast<BattleWindow*>(&entry->add(object));
    if (made != nullptr && window->contains("fields")) entry->readFields(*made, window->at("fields"));
  } catch (...) {
    object.Destroy();
    throw;
  }
  // The registry knows the type, but the component it added is not a BattleWindow.
  if (made == nullptr) {
    object.Destroy();
    ThrowInvalidName(path);
  }
  made->SetKeepAlive(keepAlive);
  if (Engine::Ui::Element* root = InterfaceRoot()) made->SetView(std::move(view), *root);
  return *made;
}

// Keeps one window per data type: registering again replaces the previous one. The hide signal is
// connected before Init, so a hide is heard from then on.
void BattleWindowManagementController::Register(std::type_index dataType, BattleWindow& window) {
  Entry& entry = windowByDataType_[dataType];
  entry.window = &window;
  entry.hidden = window.WindowHided.Connect([this](BattleWindow& hidden) { OnWindowHided(hidden); });
  window.Init(*this, *provider_);
}

void BattleWindowManagementController::OnWindowHided(BattleWindow& window) {
  // With A active, a request for B that doesn't close A shows B on top and makes B the active one.
  // When A closes later it fails this test, and neither the queue nor the window events are
  // touched.
  if (&window == activeWindow_.Get()) {
    OnActiveWindowHided(window);
    return;
  }
  // A window shown over another and closed while untracked is forgotten too, so its type opens again.
  if (!window.KeepAlive()) Forget(window.DataType(), window);
}

void BattleWindowManagementController::OnActiveWindowHided(BattleWindow& window) {
  eventManager_->PushEvent(BattleHiddenActiveWindowEvent{window.DataType()});
  if (!window.KeepAlive()) Forget(window.DataType(), window);
  // While this was set, AddWindowToQueue turned down requests for the same data type; clearing it
  // lets the type open again.
  activeWindow_ = nullptr;
  Engine::Tasks::Forget(TryShowWindowAsync(nullptr));
  eventManager_->PushEvent(BattleChangeActiveWindowEvent{nullptr});
  if (activeWindow_.Get() == nullptr) eventManager_->PushEvent<BattleCloseAllWindowsEvent>();
}

// Erases the entry only if it still holds this very window, so a late hide of an old copy can't
// drop a newer one of the same type.
void BattleWindowManagementController::Forget(std::type_index dataType, const BattleWindow& window) {
  const auto it = windowByDataType_.find(dataType);
  if (it != windowByDataType_.end() && it->second.window.Get() == &window) windowByDataType_.erase(it);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
