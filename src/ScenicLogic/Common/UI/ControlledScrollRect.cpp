/*
 * Subscribes the scroll view to both block events on the bus, and passes each drag step straight
 * to ScrollArea or, when a controller is set, through that controller.
 */
#include "ScenicLogic/Common/UI/ControlledScrollRect.h"

namespace TW::RH::ScenicLogic::Common::UI {

void ControlledScrollRect::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&ControlledScrollRect::BlockScroll>(this);
  eventManager_->SubscribeTo<&ControlledScrollRect::UnblockScroll>(this);
}

// The subscriptions are bound to this object, so they must end before it does; without a bus there
// are none.
ControlledScrollRect::~ControlledScrollRect() {
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&ControlledScrollRect::BlockScroll>(this);
  eventManager_->UnSubscribeFrom<&ControlledScrollRect::UnblockScroll>(this);
  eventManager_.reset();
}

bool ControlledScrollRect::OnBeginDrag(Engine::Ui::PointerEvent& e) {
  if (!controller_) return ScrollArea::OnBeginDrag(e);
  // The callback owns a copy of the event, so it does not depend on `e` outliving this call. The
  // step is reported as handled even if the controller never runs it.
  controller_->OnBeginDrag(e, [this, e]() mutable { ScrollArea::OnBeginDrag(e); });
  return true;
}

bool ControlledScrollRect::OnDrag(Engine::Ui::PointerEvent& e) {
  if (!controller_) return ScrollArea::OnDrag(e);
  controller_->OnDrag(e, [this, e]() mutable { ScrollArea::OnDrag(e); });
  return true;
}

bool ControlledScrollRect::OnEndDrag(Engine::Ui::PointerEvent& e) {
  if (!controller_) return ScrollArea::OnEndDrag(e);
  controller_->OnEndDrag(e, [this, e]() mutable { ScrollArea::OnEndDrag(e); });
  return true;
}

}  // namespace TW::RH::ScenicLogic::Common::UI
