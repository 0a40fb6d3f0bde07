/*
 * Records whether a purchase is blocking the game and announces each change as two events, sent in
 * mirrored order.
 */
#include "ScenicLogic/IAP/PurchaseScreen.h"

#include "ScenicLogic/ApplicationEvents.h"

namespace TW::RH::ScenicLogic::IAP {

void PurchaseScreen::ShowBlocker() {
  // Set before the bus check, so IsBlocking also answers correctly without a bus.
  blocking_ = true;
  if (!bus_) return;
  bus_->PushEvent(BlockEventSystemEvent{});
  bus_->PushEvent(ModalBlockerEvent{true});
}

void PurchaseScreen::HideBlocker() {
  blocking_ = false;
  if (!bus_) return;
  bus_->PushEvent(ModalBlockerEvent{false});
  bus_->PushEvent(UnblockEventSystemEvent{});
}

}  // namespace TW::RH::ScenicLogic::IAP
