/*
 * Turns the block and unblock events into at most one hold on the input lock, kept in `hold_`, and
 * gives up that hold and the subscriptions on destruction.
 */
#include "ScenicLogic/Common/UI/EventSystemController.h"

namespace TW::RH::ScenicLogic::Common::UI {

void EventSystemController::Inject(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                   std::shared_ptr<ScenicLogic::UI::InputLock> inputLock) {
  eventManager_ = std::move(eventManager);
  inputLock_ = std::move(inputLock);
}

void EventSystemController::Subscribe() {
  // A call without a bus leaves the flag unset, so it can be repeated after injection; a repeat
  // after success does not subscribe twice.
  if (!eventManager_ || subscribed_) return;
  subscribed_ = true;
  eventManager_->SubscribeTo<&EventSystemController::BlockEventSystem>(this);
  eventManager_->SubscribeTo<&EventSystemController::UnblockEventSystem>(this);
}

void EventSystemController::BlockEventSystem(const BlockEventSystemEvent& /*event*/) {
  blockEventLockFlag_ = true;
  // A second block keeps the existing hold, so one unblock is enough to release it.
  if (inputLock_ && !hold_) hold_ = inputLock_->Block();
}

void EventSystemController::UnblockEventSystem(const UnblockEventSystemEvent& /*event*/) {
  blockEventLockFlag_ = false;
  hold_.reset();
}

void EventSystemController::OnDestroy() {
  if (eventManager_ && subscribed_) {
    eventManager_->UnSubscribeFrom<&EventSystemController::BlockEventSystem>(this);
    eventManager_->UnSubscribeFrom<&EventSystemController::UnblockEventSystem>(this);
  }
  hold_.reset();
}

}  // namespace TW::RH::ScenicLogic::Common::UI
