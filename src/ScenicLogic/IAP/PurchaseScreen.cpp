#include "ScenicLogic/IAP/PurchaseScreen.h"

#include "ScenicLogic/ApplicationEvents.h"

namespace TW::RH::ScenicLogic::IAP {

void PurchaseScreen::ShowBlocker() {
  blocking_ = true;
  if (bus_) bus_->PushEvent(BlockEventSystemEvent{});
}

void PurchaseScreen::HideBlocker() {
  blocking_ = false;
  if (bus_) bus_->PushEvent(UnblockEventSystemEvent{});
}

}  // namespace TW::RH::ScenicLogic::IAP
