/*
 * Fills a list of slots from inventory entries, reusing slots before cloning new ones.
 * DisplayItems copies the entries, fills the slots that already exist, and leaves the remaining
 * range to the progressive fill, which calls FillSlots back from Tick or FinishFill. That is why
 * the entries are kept as a member: later calls index into them after the caller's vector may be
 * gone. Taps on each slot are passed on through one shared stream.
 */
#include "ScenicLogic/Meta/Inventory/SlotContent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using ScenicLogic::Common::UI::ElementAt;
using UI::Screens::InventoryScreen::ItemSlot;

void SlotContent::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  resources_ = std::move(atlas);
}

ItemSlot* SlotContent::CreateSlot() {
  Engine::Ui::Element* parent = ElementAt(Owner(), parentContent_);
  const Engine::Ui::Element* prototype = ElementAt(Owner(), slotTemplate_);
  if (parent == nullptr || prototype == nullptr) return nullptr;
  Engine::Ui::Element& cell = parent->Adopt(prototype->Clone());
  cell.SetName("slot" + std::to_string(slots_.size()));
  ItemSlot* slot = nullptr;
  for (const auto& widget : cell.Widgets())
    if ((slot = dynamic_cast<ItemSlot*>(widget.get())) != nullptr) break;
  // A template without an ItemSlot is no use here, so its clone is taken out again before it is
  // recorded anywhere.
  if (slot == nullptr) {
    cell.Destroy();
    return nullptr;
  }
  Injection::ScenicInjector::Inject(*slot);
  slots_.push_back(slot);
  clicks_.push_back(
      slot->Clicked().Subscribe([this](const InventoryItemInfo& info) { itemSelected_.Emit(info); }));
  return slot;
}

void SlotContent::Toggle(bool on) {
  Owner().SetActive(on);
}

void SlotContent::Tick(float /*seconds*/) {
  fill_.Tick();
}

void SlotContent::DisplayItems(const std::vector<InventoryItemInfo>& items) {
  if (!resources_) resources_ = std::make_shared<GameResources::AtlasSpritesResource>();
  for (size_t i = items.size(); i < slots_.size(); ++i) slots_[i]->Owner().SetActive(false);
  entries_ = items;
  // The count restarts before the first FillSlots, as later batches continue from it.
  shown_ = 0;
  const size_t made = std::min(slots_.size(), entries_.size());
  FillSlots(0, made);
  Engine::Ui::Element* parent = ElementAt(Owner(), parentContent_);
  if (parent == nullptr) return;
  fill_.Start(*parent, made, entries_.size(), [this](size_t from, size_t to) { FillSlots(from, to); });
  Engine::Ui::ForceRebuild(*parent);
}

void SlotContent::FillSlots(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    const auto* equipment = std::get_if<CoreLogic::Equipment::EquipmentItemInfo>(&entries_[i]);
    // With three slots made and the second entry worn, slots 0 and 2 are shown with ids ending in
    // 0 and 1.
    if (equipment && equipment->State && equipment->State->IsEquiped) {
      if (i < slots_.size()) slots_[i]->Owner().SetActive(false);
      continue;
    }
    ItemSlot* slot = i < slots_.size() ? slots_[i] : CreateSlot();
    // Failing to make one slot ends the batch, since the next entry would use the same template
    // and parent.
    if (slot == nullptr) return;
    slot->Set(entries_[i], *resources_);
    // One buffer for the ids, so that a refill of slots that exist allocates no text.
    tutorialId_.assign(InventoryEquipmentSlotText);
    tutorialId_.append(std::to_string(shown_));
    slot->SetTutorialId(tutorialId_);
    slot->Owner().SetActive(true);
    ++shown_;
  }
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
