/*
 * Compares the tracked markers' activity with the last known state on each Update and turns the
 * changes into pushes and pops on a stack of close buttons. A marker registers itself when
 * attached, and both lists pair its raw pointer with a life token that is checked before the
 * pointer is followed. For the back key, one callback names the top entry's element and the other
 * calls OnClickBackButton, which checks that entry again before pressing. Unsubscribe drops the
 * subscription, then clears both lists.
 */
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ActiveWindowButton/ActiveWindowCloseButtonsManager.h"

#include <algorithm>

#include "Engine/Ui/UiSystem.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton {

Engine::Ui::Button* ActiveWindowCloseButton::Component() const {
  if (auto* own = Owner().Get<Engine::Ui::Button>()) return own;
  // Depth first, in sibling order.
  std::vector<const Engine::Ui::Element*> pending{&Owner()};
  while (!pending.empty()) {
    const Engine::Ui::Element* element = pending.back();
    pending.pop_back();
    if (element != &Owner())
      if (auto* button = element->Get<Engine::Ui::Button>()) return button;
    const auto& children = element->Children();
    // Pushed in reverse so that the first child lies on top and is visited next, with its whole
    // subtree before the following sibling.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
  }
  return nullptr;
}

void ActiveWindowCloseButton::OnAttached() {
  // Track copies this token, so it has to be set first; an empty one would make the marker count
  // as freed.
  life_ = Owner().LifeToken();
  if (ActiveWindowCloseButtonsManager* manager = ActiveWindowCloseButtonsManager::Instance())
    manager->Track(*this);
}

void ActiveWindowCloseButtonsManager::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

void ActiveWindowCloseButtonsManager::Subscribe() {
  // Offered the key for the close button on top of the stack, in its place in the draw order.
  if (ui_)
    back_ = ui_->Events().TakeBack(
        [this]() -> Engine::Ui::Element* {
          if (activeWindowCloseButtons_.empty() || activeWindowCloseButtons_.back().life.expired())
            return nullptr;
          return &activeWindowCloseButtons_.back().button->Owner();
        },
        [this] {
          OnClickBackButton();
          return true;
        });
}

void ActiveWindowCloseButtonsManager::Unsubscribe() {
  back_ = {};
  tracked_.clear();
  activeWindowCloseButtons_.clear();
}

void ActiveWindowCloseButtonsManager::Track(ActiveWindowCloseButton& button) {
  tracked_.push_back({&button, button.Life(), false});
}

void ActiveWindowCloseButtonsManager::SetListener(ActiveWindowCloseButton& button) {
  activeWindowCloseButtons_.push_back({&button, button.Life()});
}

void ActiveWindowCloseButtonsManager::UnsetListener(const ActiveWindowCloseButton& button) {
  PopThrough(&button);
}

// With A, B and C stacked in that order, popping through B removes C and then B, and leaves A on
// top.
void ActiveWindowCloseButtonsManager::PopThrough(const ActiveWindowCloseButton* button) {
  while (!activeWindowCloseButtons_.empty()) {
    // A copy, because pop_back destroys the entry before its address is compared.
    const Entry top = activeWindowCloseButtons_.back();
    activeWindowCloseButtons_.pop_back();
    if (top.button == button) return;
  }
}

std::vector<const ActiveWindowCloseButton*> ActiveWindowCloseButtonsManager::Stack() const {
  std::vector<const ActiveWindowCloseButton*> stack;
  for (const Entry& entry : activeWindowCloseButtons_)
    if (!entry.life.expired()) stack.push_back(entry.button);
  return stack;
}

void ActiveWindowCloseButtonsManager::Update() {
  Follow();
}

void ActiveWindowCloseButtonsManager::Follow() {
  // A freed button counts as gone inactive; it is forgotten afterwards.
  for (Tracked& tracked : tracked_) {
    const bool alive = !tracked.life.expired();
    // The life check comes first, so the short circuit keeps a freed marker from being
    // dereferenced.
    const bool active = alive && tracked.button->Enabled() && tracked.button->Owner().ActiveInHierarchy();
    // Only a change acts, so a marker that stays active is pushed once. Markers that become active
    // in the same frame are stacked in the order they were tracked.
    if (active == tracked.active) continue;
    tracked.active = active;
    if (active) {
      SetListener(*tracked.button);
    } else {
      PopThrough(tracked.button);
    }
  }
  std::erase_if(tracked_, [](const Tracked& tracked) { return tracked.life.expired(); });
}

void ActiveWindowCloseButtonsManager::OnClickBackButton() {
  if (activeWindowCloseButtons_.empty()) return;
  const Entry& top = activeWindowCloseButtons_.back();
  if (top.life.expired()) return;
  Engine::Ui::Button* button = top.button->Component();
  if (!top.button->Owner().ActiveSelf() || button == nullptr || !button->Interactable()) return;
  button->Press();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton
