/*
 * Listens on the event bus for window requests and hides the badge with the announcing SetActive
 * when the requested window is on its list.
 */
#include "ScenicLogic/TamberWorks/NotificationByWindowName.h"

#include <algorithm>

#include "Common/Events/EventManager.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TamberWorks {

void NotificationByWindowName::Subscribe() {
  if (!EventManager || subscribedBus_) return;
  const std::shared_ptr<TW::RH::CoreLogic::Events::EventManager>& bus = EventManager;
  // Keeps the very bus subscribed to, so that unsubscribing reaches the same one; while it is set,
  // another Subscribe does nothing.
  subscribedBus_ = bus;
  subscribedBus_->SubscribeTo<&NotificationByWindowName::OnShowWindow>(this);
}

void NotificationByWindowName::UnsubscribeWindows() {
  if (!subscribedBus_) return;
  // Resetting the pointer afterwards makes a second call, such as the destructor's, do nothing.
  subscribedBus_->UnSubscribeFrom<&NotificationByWindowName::OnShowWindow>(this);
  subscribedBus_.reset();
}

void NotificationByWindowName::OnShowWindow(const TW::RH::ScenicLogic::Battle::BattleShowWindowEvent& e) {
  if (!e.windowData) return;
  if (std::find(windowNames_.begin(), windowNames_.end(), e.windowData->WindowName()) == windowNames_.end())
    return;
  SetActive(false);
}

}  // namespace TamberWorks
