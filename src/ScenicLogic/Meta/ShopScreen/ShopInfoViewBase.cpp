/*
 * Controls a shop window under a root element: showing and hiding it, closing it by button or back
 * action, and animating its entrance. Whether the window is shown is read from the root's active
 * flag, and whether it may close from the close button's interactable flag, so neither has a copy
 * to keep in step. Initialize comes first, as it supplies the event manager and tweens, and it
 * leaves the window hidden. StartWindowAnimation then locks closing until the entrance has
 * finished.
 */
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

namespace {

// Walks depth first, parent before children. StartWindowAnimation pairs elements with saved scales
// by index, so this order has to stay the same from one call to the next.
void CollectAppearing(Engine::Ui::Element& element, std::vector<Engine::Ui::Element*>& found) {
  if (element.Get<AppearingElement>() != nullptr) found.push_back(&element);
  for (const auto& child : element.Children()) CollectAppearing(*child, found);
}

}  // namespace

ShopInfoViewBase::ShopInfoViewBase(Engine::Ui::Element& root) : root_(&root) {}

ShopInfoViewBase::~ShopInfoViewBase() {
  // Both subscriptions hold callbacks that capture this view, so they are dropped before the rest
  // is torn down.
  close_ = {};
  back_ = {};
  sequence_.Kill(false);
}

void ShopInfoViewBase::Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                  std::shared_ptr<Engine::Tween::TweenManager> tweens,
                                  Engine::Ui::UiSystem* ui) {
  eventManager_ = std::move(eventManager);
  tweens_ = std::move(tweens);
  Engine::Ui::Element* close = root_->Find("closeButton");
  if (auto* button = close ? close->Get<Engine::Ui::Button>() : nullptr)
    close_ = button->OnClick().Subscribe([this] { Hide(); });
  if (ui != nullptr)
    back_ = ui->Events().TakeBack([this] { return IsShown() ? root_ : nullptr; },
                                  [this] {
                                    if (!IsShown()) return false;
                                    if (CanClose()) DisableWholeView();
                                    // Returns true even when closing is locked, so a back action
                                    // during the entrance leaves the window open.
                                    return true;
                                  });
  // Starts the view hidden and also pushes the unblock event, as any other hide does.
  DisableWholeView();
}

bool ShopInfoViewBase::IsShown() const {
  return root_->ActiveSelf();
}

bool ShopInfoViewBase::CanClose() const {
  Engine::Ui::Element* close = root_->Find("closeButton");
  const auto* button = close ? close->Get<Engine::Ui::Button>() : nullptr;
  // A view without a close button reports false, so the back action cannot hide it either.
  return button != nullptr && button->Interactable();
}

void ShopInfoViewBase::SetCloseInteractable(bool on) const {
  Engine::Ui::Element* close = root_->Find("closeButton");
  if (auto* button = close ? close->Get<Engine::Ui::Button>() : nullptr) button->SetInteractable(on);
}

void ShopInfoViewBase::EnableWholeView() {
  root_->SetActive(true);
  // Pairs with the unblock event in DisableWholeView; a path that only toggled the root would
  // leave page scrolling in the wrong state.
  if (eventManager_) eventManager_->PushEvent(Meta_BlockPageScrollEvent{false});
}

void ShopInfoViewBase::DisableWholeView() {
  root_->SetActive(false);
  if (eventManager_) eventManager_->PushEvent(Meta_UnblockPageScrollEvent{});
}

void ShopInfoViewBase::Hide() {
  DisableWholeView();
}

void ShopInfoViewBase::StartWindowAnimation() {
  SetCloseInteractable(false);
  // A restart during the entrance grows back to the scales the elements rest at, not to where it stopped.
  const bool restart = sequence_.IsActive();
  sequence_.Kill(false);
  std::vector<Engine::Ui::Element*> elements;
  CollectAppearing(*root_, elements);
  // Saved scales are reused only if the element count still matches; otherwise the indexes would
  // no longer line up. Only y is kept, so resting scales are taken as uniform.
  if (!restart || targets_.size() != elements.size()) {
    targets_.clear();
    for (const Engine::Ui::Element* element : elements) targets_.push_back(element->LocalScale().y);
  }
  if (elements.empty() || !tweens_) {
    // With nothing to animate no completion callback will run, so closing is unlocked here.
    SetCloseInteractable(true);
    return;
  }
  Engine::Tween::TweenManager& tweens = *tweens_;
  sequence_ = tweens.CreateSequence();
  for (size_t i = 0; i < elements.size(); ++i) {
    Engine::Ui::Element* element = elements[i];
    const AppearingElement& appearing = *element->Get<AppearingElement>();
    if (auto* group = element->Get<Engine::Ui::CanvasGroup>()) {
      // The fade is optional: an element without a CanvasGroup only scales.
      group->SetAlpha(0.0f);
      sequence_.Insert(appearing.animDelay, Engine::Ui::Fade(tweens, *group, 1.0f, appearing.animDuration));
    }
    // Applied at once, so a delayed element waits at its start scale. The resting scales must
    // already be in targets_ by now, or this value would be saved as the target.
    element->SetLocalScale(Vector3(appearing.startScale));
    sequence_.Insert(appearing.animDelay,
                     Engine::Ui::Scale(tweens, *element, targets_[i], appearing.animDuration));
  }
  sequence_.OnComplete([this] { SetCloseInteractable(true); });
  sequence_.SetUpdate(Engine::Tween::TimeKind::Real);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
