// One section of the inventory's lists: a pool of item slots filled from a list of entries. Slots are made
// from the section's template on demand and reused on every refill (surplus ones are hidden, never
// destroyed). Worn equipment gets no slot, and the shown slots carry consecutive tutorial ids. A refill
// fills the slots already made at once; new slots are made what the scroll view shows first
// (Engine::Ui::ProgressiveFill): those in view at once, the rest on the next frames or when scrolled to.
//
// Template fields: "slotTemplate" (an inactive element with an ItemSlot or ItemEquipmentSlot),
// "parentContent" (the element the slots go under, laid out by its layout group).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/ProgressiveFill.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {
class ItemSlot;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

using UI::Screens::InventoryScreen::InventoryItemInfo;

class SlotContent final : public Engine::Ui::WidgetOf<SlotContent> {
 public:
  static constexpr const char* kTypeName = "SlotContent";
  static constexpr const char* InventoryEquipmentSlotText = "Inventory_Equipment_Slot_";

  SlotContent() = default;
  // A copy keeps the template's settings and none of the slots.
  SlotContent(const SlotContent&) = default;
  SlotContent& operator=(const SlotContent&) = delete;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<SlotContent>& JsonFields();
  void Tick(float seconds) override;

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  // Shows `items` in their order, leaving worn equipment out, and lays the section out at once; slots
  // out of view may come on later frames.
  void DisplayItems(const std::vector<InventoryItemInfo>& items);
  // Makes and fills every slot still waiting for a later frame.
  void FinishFill() { fill_.Finish(); }
  void Toggle(bool on);

  // Raised with the tapped slot's entry.
  [[nodiscard]] Engine::Ui::Stream<InventoryItemInfo>& ItemSelected() { return itemSelected_; }
  // Every slot made, shown or hidden, in list order (those still waiting are not made yet).
  [[nodiscard]] const std::vector<UI::Screens::InventoryScreen::ItemSlot*>& Slots() const { return slots_; }
  [[nodiscard]] size_t ShownCount() const { return shown_; }

 private:
  UI::Screens::InventoryScreen::ItemSlot* CreateSlot();
  // Entries [from, to) of the last DisplayItems into their slots.
  void FillSlots(size_t from, size_t to);

  std::string slotTemplate_ = "template";
  std::string parentContent_ = "content";
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::vector<UI::Screens::InventoryScreen::ItemSlot*>> slots_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> clicks_;
  Engine::Ui::Fresh<std::vector<InventoryItemInfo>> entries_;
  Engine::Ui::Fresh<Engine::Ui::ProgressiveFill> fill_;
  Engine::Ui::Fresh<size_t> shown_ = 0;
  Engine::Ui::Fresh<std::string> tutorialId_;
  Engine::Ui::Stream<InventoryItemInfo> itemSelected_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
