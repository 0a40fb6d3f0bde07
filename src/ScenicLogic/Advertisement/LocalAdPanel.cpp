/*
 * The local ad network's events become views here, and button clicks become answer events. A shown
 * event binds the buttons on first need, writes the placement's name and raises the panel; the
 * opposite event only lowers it. A click does not close the panel: it pushes an answer on the bus,
 * and the view goes down once an event with Shown false arrives. The banner strip follows its own
 * event in the same way and takes its height from its parent.
 */
#include "ScenicLogic/Advertisement/LocalAdPanel.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Advertisement/AdaptiveBanner.h"

namespace TW::RH::ScenicLogic::Advertisement {

void LocalAdPanel::Subscribe() {
  // The check keeps a repeated call from registering the handler twice.
  if (EventManager && !EventManager->IsSubscribed<&LocalAdPanel::OnShown>(this))
    EventManager->SubscribeTo<&LocalAdPanel::OnShown>(this);
}

void LocalAdPanel::BindButtons() {
  if (buttonsBound_) return;
  // Set before the lookups, so a button missing now is not searched for again until UnSubscribe
  // clears the flag.
  buttonsBound_ = true;
  const auto bind = [this](const std::string& path, bool watched) {
    Engine::Ui::Element* element = Owner().Find(path);
    Engine::Ui::Button* button = element ? element->Get<Engine::Ui::Button>() : nullptr;
    // A missing element or button yields an empty subscription, and the panel still shows without
    // that answer.
    if (button == nullptr) return Engine::Ui::Subscription{};
    return button->OnClick().Subscribe([this, watched] { Answer(watched); });
  };
  watchClick_ = bind(watchButton_, true);
  closeClick_ = bind(closeButton_, false);
}

void LocalAdPanel::UnSubscribe() {
  if (EventManager) EventManager->UnSubscribeFrom<&LocalAdPanel::OnShown>(this);
  watchClick_.Dispose();
  closeClick_.Dispose();
  buttonsBound_ = false;
}

void LocalAdPanel::OnShown(const LocalAdShownEvent& event) {
  if (!event.Shown) {
    DisableView();
    return;
  }
  BindButtons();
  if (Engine::Ui::Element* element = Owner().Find(placementText_)) {
    if (auto* text = element->Get<Engine::Ui::Text>()) text->SetValue(event.Placement);
  }
  EnableView();
}

void LocalAdPanel::Answer(bool watched) {
  if (EventManager) EventManager->PushEvent(LocalAdAnswerEvent{watched});
}

void LocalAdBannerStrip::Subscribe() {
  if (EventManager && !EventManager->IsSubscribed<&LocalAdBannerStrip::OnBanner>(this))
    EventManager->SubscribeTo<&LocalAdBannerStrip::OnBanner>(this);
}

void LocalAdBannerStrip::UnSubscribe() {
  if (EventManager) EventManager->UnSubscribeFrom<&LocalAdBannerStrip::OnBanner>(this);
}

void LocalAdBannerStrip::OnBanner(const LocalAdBannerEvent& event) {
  if (!event.Shown) {
    DisableView();
    return;
  }
  // Sized before it is raised, so the strip does not come up with a stale height.
  FitHeight();
  EnableView();
}

void LocalAdBannerStrip::FitHeight() {
  Engine::Ui::Element& strip = Owner();
  // Only the height changes; with no parent the strip keeps its size.
  if (const Engine::Ui::Element* canvas = strip.Parent())
    strip.SetSizeDelta({strip.SizeDelta().x, AdaptiveBannerHeight(canvas->Size().y)});
}

}  // namespace TW::RH::ScenicLogic::Advertisement
