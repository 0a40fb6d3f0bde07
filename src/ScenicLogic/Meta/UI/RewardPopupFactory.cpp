/*
 * Turns reward events into one popup element at a time. OnAwake subscribes the handler, which
 * builds a popup only when PopupElement finds none alive and then passes the bundle on. The built
 * element is handed over to the interface tree, so the factory keeps a raw pointer beside a life
 * token and reaches the popup through PopupElement. The popup's "all processed" stream and
 * OnDestroy both end in DestroyPopup.
 */
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"

#include <exception>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Meta::UI {

void RewardPopupFactory::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
}

void RewardPopupFactory::OnAwake() {
  if (eventManager_) eventManager_->SubscribeTo<&RewardPopupFactory::OnRewardPopupEvent>(this);
}

void RewardPopupFactory::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&RewardPopupFactory::OnRewardPopupEvent>(this);
  DestroyPopup();
}

Engine::Ui::Element* RewardPopupFactory::PopupElement() const {
  // The token is tested before the pointer is followed: once the element has been freed, asking it
  // IsDestroyed would read dead memory.
  return popup_ != nullptr && !popupLife_.expired() && !popup_->IsDestroyed() ? popup_ : nullptr;
}

RewardPopup* RewardPopupFactory::Popup() const {
  Engine::Ui::Element* element = PopupElement();
  return element != nullptr ? element->Get<RewardPopup>() : nullptr;
}

void RewardPopupFactory::OnRewardPopupEvent(const CoreLogic::Rewards::RewardPopupEvent& event) {
  if (PopupElement() == nullptr) {
    const std::shared_ptr<Engine::Ui::UiSystem>& ui = ui_;
    const std::shared_ptr<Engine::Resources>& resources = resources_;
    Engine::Ui::Element* container = ui && !container_.empty() ? ui->Find(container_) : nullptr;
    // An empty container path is valid and makes the popup a root. A path that finds no element is
    // an error, and this event's bundle is then dropped.
    if (!ui || !resources || (!container_.empty() && container == nullptr)) {
      CoreLogic::Debug::LogError("The reward popup has no place to show: " + container_);
      return;
    }
    try {
      auto built = Engine::Ui::LoadWindowTemplate(*resources, template_, WidgetTypes());
      popup_ = container != nullptr ? &container->Adopt(std::move(built)) : &ui->AddRoot(std::move(built));
      popupLife_ = popup_->LifeToken();
    } catch (const std::exception& e) {
      CoreLogic::Debug::LogError("The reward popup cannot be built: " + std::string(e.what()));
      popup_ = nullptr;
      return;
    }
    if (RewardPopup* popup = Popup())
      processed_ = popup->OnAllRewardsProcessed.Subscribe([this] { DestroyPopup(); });
  }
  RewardPopup* popup = Popup();
  if (popup == nullptr) {
    CoreLogic::Debug::LogError("The reward popup template " + template_ + " holds no RewardPopup");
    return;
  }
  // Reached with a new popup or a live one, so bundles that arrive while one is shown join the
  // same queue.
  popup->SetupAndShow(event);
}

void RewardPopupFactory::DestroyPopup() {
  processed_.Dispose();
  if (Engine::Ui::Element* element = PopupElement()) element->Destroy();
  popup_ = nullptr;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
