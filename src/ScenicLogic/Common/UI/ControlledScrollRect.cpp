#include "ScenicLogic/Common/UI/ControlledScrollRect.h"

#include "CoreLogic/Container/GlobalServiceProvider.h"

namespace TW::RH::ScenicLogic::Common::UI {

void ControlledScrollRect::Inject() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  eventManager_ = provider ? provider->GetService<CoreLogic::Events::EventManager>() : nullptr;
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&ControlledScrollRect::BlockScroll>(this);
  eventManager_->SubscribeTo<&ControlledScrollRect::UnblockScroll>(this);
}

ControlledScrollRect::~ControlledScrollRect() {
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&ControlledScrollRect::BlockScroll>(this);
  eventManager_->UnSubscribeFrom<&ControlledScrollRect::UnblockScroll>(this);
  eventManager_.reset();
}

bool ControlledScrollRect::OnBeginDrag(Engine::Ui::PointerEvent& e) {
  if (!controller_) return ScrollArea::OnBeginDrag(e);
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
