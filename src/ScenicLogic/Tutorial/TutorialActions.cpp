/*
 * Turns tutorial data records into run-time actions and shows them in the interface or the scene.
 * CreateAction picks the class from the record's dynamic type; Run clears what an earlier run made
 * and builds anew, and Stop destroys what is still tracked. The select arrow takes up to two
 * waits, first for its delay and then for a loading screen to go, and one delay_ member holds
 * whichever is pending. World pointers are made at once inside Run. Made objects can vanish before
 * Stop, so each is tracked by a life token or a handle.
 */
#include "ScenicLogic/Tutorial/TutorialActions.h"

#include <functional>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/Tutorial/TutorialReporters.h"

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

// The first element, depth first over every interface root, whose enabled click reporter is named `name`.
Engine::Ui::Element* FindClickTarget(Engine::Ui::Element& element, const std::string& name) {
  // An inactive element hides its whole subtree from the search. A disabled reporter merely fails
  // to match, and the children below it are still searched.
  if (!element.ActiveSelf()) return nullptr;
  if (const auto* reporter = element.Get<TutorialHelperClicking>();
      reporter != nullptr && reporter->Enabled() && reporter->ObjectName() == name)
    return &element;
  for (const auto& child : element.Children())
    if (auto* found = FindClickTarget(*child, name)) return found;
  return nullptr;
}

// A loading screen still covers the interface (the first frames of its fade, say): an arrow placed now would
// show through it. Faded to less than this, it no longer does.
constexpr float kLoadingScreenCovers = 0.5f;
bool LoadingScreenUp(const Engine::Ui::UiSystem& ui) {
  for (const auto& root : ui.Roots()) {
    const auto* canvas = root->Get<Engine::Ui::Canvas>();
    // Looks at canvases on the roots themselves. An alpha of 0.6 still counts as covering, exactly
    // 0.5 does not.
    if (canvas != nullptr && canvas->SortOrder() >= Engine::Ui::SortOrderOf(Engine::Ui::UiLayer::Loading) &&
        root->ActiveInHierarchy() && Engine::Ui::CanvasesVisible(*root) &&
        Engine::Ui::GroupAlpha(*root) > kLoadingScreenCovers)
      return true;
  }
  return false;
}

}  // namespace

TutorialActionServices TutorialActionServices::From(CoreLogic::Container::IServiceProvider& provider) {
  // Filled by position, so the order must follow the members of TutorialActionServices.
  return {provider.GetService<Engine::Timers::TimerService>(), provider.GetService<Engine::Ui::UiSystem>(),
          provider.GetService<Engine::Resources>(), provider.GetService<Engine::Ui::WidgetRegistry>(),
          provider.GetService<Engine::SceneLoader>()};
}

// ---- select arrow ---------------------------------------------------------------------------------

void ActionSelectObject::Run(const TutorialActionServices& services) {
  // Reaches this class's Stop through the virtual call, so old arrows and a pending wait are gone
  // even when the missing timer service ends the run below.
  ActionBase::Run(services);
  timers_ = services.timers;
  ui_ = services.ui;
  resources_ = services.resources;
  widgets_ = services.widgets;
  const auto& timers = services.timers;
  if (!timers) return;
  delay_ = timers->After(data_->delay, Engine::Tasks::TimeKind::Real, [this] { Place(); });
}

void ActionSelectObject::Place() {
  delay_.Dispose();
  const auto ui = ui_.lock();
  const auto resources = resources_.lock();
  if (!ui || !resources) return;
  Engine::Ui::Element* target = nullptr;
  // Roots are tried in order and the first match wins, so a name used twice gets one arrow.
  for (const auto& root : ui->Roots())
    if ((target = FindClickTarget(*root, data_->objectName)) != nullptr) break;
  if (target == nullptr) return;
  auto widgets = widgets_.lock();
  // The interface and resources are required, but a missing registry is replaced by one made for
  // this call from the standard widget types.
  if (!widgets) widgets = std::make_shared<Engine::Ui::WidgetRegistry>(WidgetTypes());
  Engine::Ui::Element& arrow =
      target->Adopt(Engine::Ui::LoadWindowTemplate(*resources, data_->objectTemplate, *widgets));
  arrow.SetAnchoredPosition({data_->position.x, data_->position.y});
  arrow.SetRotation(data_->rotation.z);
  // The arrow becomes a child of its target and can be destroyed along with it. The token tells
  // whether the raw pointer may still be used.
  created_.push_back({&arrow, arrow.LifeToken()});
  // Placed while the loading screen still fades out, it waits, unseen, for the hub or the battle to show.
  const auto timers = timers_.lock();
  // Without timers nothing could reveal the arrow later, so it is left visible in that case.
  if (!LoadingScreenUp(*ui) || !timers) return;
  auto* group = arrow.Get<Engine::Ui::CanvasGroup>();
  (group != nullptr ? *group : arrow.Add<Engine::Ui::CanvasGroup>()).SetAlpha(0.0f);
  // Looked at as each frame ends, so that it shows from the frame the loading screen goes.
  delay_ = timers->EveryEndOfFrame([this] {
    // If the interface is gone the test fails and the code goes on to RevealAfterLoading, which
    // ends the watch.
    if (const auto shown = ui_.lock(); shown && LoadingScreenUp(*shown)) return;
    RevealAfterLoading();
  });
}

void ActionSelectObject::RevealAfterLoading() {
  delay_.Dispose();
  for (const Made& made : created_)
    if (!made.life.expired())
      if (auto* group = made.element->Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(1.0f);
}

void ActionSelectObject::Stop() {
  // Cancelled first, so that a waiting Place cannot add an arrow after the list is cleared.
  delay_.Dispose();
  for (const Made& made : created_)
    if (!made.life.expired()) made.element->Destroy();
  created_.clear();
}

std::vector<Engine::Ui::Element*> ActionSelectObject::CreatedObjects() const {
  std::vector<Engine::Ui::Element*> alive;
  // IsDestroyed also drops an arrow that is already marked destroyed while its token is still
  // alive.
  for (const Made& made : created_)
    if (!made.life.expired() && !made.element->IsDestroyed()) alive.push_back(made.element);
  return alive;
}

// ---- world pointers -------------------------------------------------------------------------------

namespace {

// Declared without a body: a data type that has no specialisation below fails to compile in Run.
template <class D>
struct PointerOf;
template <>
struct PointerOf<ActionWorldArrowData> {
  using Component = TutorialWorldArrow;
  using Action = ActionWorldArrow;
};
template <>
struct PointerOf<ActionWorldTextData> {
  using Component = TutorialWorldText;
  using Action = ActionWorldText;
};

}  // namespace

template <class D>
void ActionWorldPointer<D>::Run(const TutorialActionServices& services) {
  ActionBase<D>::Run(services);
  const auto& loader = services.loader;
  if (!loader) return;
  Engine::GameObject* made = loader->Instantiate(this->data_->objectTemplate);
  if (made == nullptr) return;
  // Recorded before the component is looked up, so Stop removes the object even if its template
  // lacks that component.
  created_.emplace_back(made);
  if (auto* pointer = made->GetComponent<typename PointerOf<D>::Component>())
    pointer->SetTutorialAction(static_cast<const typename PointerOf<D>::Action&>(*this));
}

template <class D>
void ActionWorldPointer<D>::Stop() {
  for (const auto& handle : created_)
    if (Engine::GameObject* object = handle.Get()) object->Destroy();
  created_.clear();
}

template <class D>
std::vector<Engine::GameObject*> ActionWorldPointer<D>::CreatedObjects() const {
  std::vector<Engine::GameObject*> alive;
  for (const auto& handle : created_)
    if (Engine::GameObject* object = handle.Get()) alive.push_back(object);
  return alive;
}

// The member bodies live in this file and the header declares these instances extern, so another
// pointer kind needs its own line here to link.
template class ActionWorldPointer<ActionWorldArrowData>;
template class ActionWorldPointer<ActionWorldTextData>;

// ---- factory --------------------------------------------------------------------------------------

namespace {

template <class Action, class D>
std::unique_ptr<IActionBase> TryMake(const std::shared_ptr<const ActionBaseData>& data) {
  // The cast gives null for a record of another kind, which lets CreateAction go on to the next
  // maker. On success the action shares ownership of the record.
  auto typed = std::dynamic_pointer_cast<const D>(data);
  if (!typed) return nullptr;
  return std::make_unique<Action>(std::move(typed));
}

}  // namespace

std::unique_ptr<IActionBase> CreateAction(const std::shared_ptr<const ActionBaseData>& data) {
  if (!data) throw TutorialConfigError();
  // Tested before the kind, so an empty record gives no action and no exception even when its kind
  // is not in the table.
  if (data->IsNullOrEmpty()) return nullptr;
  using Maker = std::unique_ptr<IActionBase> (*)(const std::shared_ptr<const ActionBaseData>&);
  static constexpr Maker kKinds[] = {
      &TryMake<ActionSelectObject, ActionSelectObjectData>,
      &TryMake<ActionForceChapter, ActionForceChapterData>,
      &TryMake<ActionWorldArrow, ActionWorldArrowData>,
      &TryMake<ActionWorldText, ActionWorldTextData>,
  };
  // The first maker that accepts the record wins. If one listed data type ever derives from
  // another, the derived one must stand earlier.
  for (const Maker make : kKinds)
    if (auto action = make(data)) return action;
  throw TutorialConfigError();
}

}  // namespace TW::RH::ScenicLogic::Tutorial
