/*
 * Keeps the set of items picked for a fusion directly in the slots, with no separate list:
 * GetInfo, IsFull and the header text are all worked out from what the slots hold. A tap on a slot
 * only emits itemSelected_, and the owner reacts by calling AddEquipment or ClearSlot.
 * AddEquipment works as a toggle and accepts only items that share the ID of those already held.
 * Inject has to come before items are added, because it sets the atlas that drawing uses.
 */
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using TW::RH::Common::Vector2;
using UI::Screens::InventoryScreen::InventoryItemInfo;

// ---- FusionSlot ----------------------------------------------------------------------------------

FusionSlot::~FusionSlot() {
  // Stops a running flight together with the slot whose panel it moves.
  sequenceMove_.Kill(false);
}

void FusionSlot::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ItemSlot::InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// Returns a copy, so the result stays valid after the slot is emptied. It is nullopt for an empty
// slot and for info that is not equipment.
std::optional<EquipmentItemInfo> FusionSlot::Child() const {
  if (!info_) return std::nullopt;
  if (const auto* item = std::get_if<EquipmentItemInfo>(&*info_)) return *item;
  return std::nullopt;
}

// Flies the panel from a world point, such as the tapped cell, back to its resting place. The slot
// must already hold its item, since only the position and alpha change here.
void FusionSlot::PlayAnimatiom(Vector2 worldPosition) {
  Engine::Ui::Element* panel = ElementAt(Owner(), movingPanel_);
  if (panel == nullptr || panel->Parent() == nullptr) return;
  // Stored once, before any flight has moved the panel, so that an interrupted flight cannot shift
  // the resting place.
  if (!restPosition_) restPosition_ = panel->AnchoredPosition();
  sequenceMove_.Kill(false);
  // LocalPosition below has to be read at rest. For example, with rest (0, 0), local position
  // (200, 0) and start (50, -300), the panel is placed at (-150, -300).
  panel->SetAnchoredPosition(*restPosition_);
  // Where the rest position puts the panel's pivot, and where the tapped cell stands, in the parent's space.
  const Vector2 start = panel->Parent()->WorldToLocal(worldPosition);
  panel->SetAnchoredPosition(*restPosition_ + (start - panel->LocalPosition()));
  auto* group = panel->Get<Engine::Ui::CanvasGroup>();
  if (group) group->SetAlpha(1.0f);
  // With no tween manager there is no flight, so the offset just applied is undone.
  if (!tweens_) {
    panel->SetAnchoredPosition(*restPosition_);
    return;
  }
  sequenceMove_ = tweens_->CreateSequence();
  sequenceMove_.Insert(0.0, Engine::Ui::AnchorMove(*tweens_, *panel, *restPosition_, kFlightSeconds));
  if (group) sequenceMove_.Insert(0.0, Engine::Ui::Fade(*tweens_, *group, 1.0f, kFlightSeconds));
  sequenceMove_.SetUpdate(Engine::Tween::TimeKind::Real);
}

// Empties the slot but keeps its element active, so it still counts as a place for AddSlot to
// fill.
void FusionSlot::Unequip() {
  info_.reset();
  ClearItemData();
  if (Engine::Ui::Image* icon = ImageAt(icon_)) {
    icon->SetSprite({});
    icon->Owner().SetActive(false);
  }
  if (auto* label = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), descriptionLabel_))
    label->Owner().SetActive(false);
  for (const std::string* path : {&background_, &badges_, &frame_})
    if (Engine::Ui::Image* image = ImageAt(*path)) image->SetEnabled(false);
}

// ---- FusionLayoutController ----------------------------------------------------------------------

std::vector<FusionSlot*> FusionLayoutController::Slots() const {
  std::vector<FusionSlot*> slots;
  for (const std::string& path : slots_)
    if (auto* slot = WidgetAt<FusionSlot>(Owner(), path)) slots.push_back(slot);
  return slots;
}

void FusionLayoutController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void FusionLayoutController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  // AddSlot dereferences resources_, so a null atlas becomes an empty one.
  resources_ = atlas ? std::move(atlas) : std::make_shared<GameResources::AtlasSpritesResource>();
  Injection::ScenicInjector::Inject(*this);
  // Old subscriptions go first, so that a repeated Inject does not make one tap emit twice.
  clicks_.clear();
  for (FusionSlot* slot : Slots()) {
    Injection::ScenicInjector::Inject(*slot);
    clicks_.push_back(
        slot->Clicked().Subscribe([this](const InventoryItemInfo& info) { itemSelected_.Emit(info); }));
  }
}

// The order is that of the slots, not of the picks, and empty slots are skipped, so the size is
// the number of items held.
std::vector<EquipmentItemInfo> FusionLayoutController::GetInfo() const {
  std::vector<EquipmentItemInfo> chosen;
  for (const FusionSlot* slot : Slots())
    if (auto child = slot->Child()) chosen.push_back(std::move(*child));
  return chosen;
}

// Also true when no slot resolves, as the loop then finds no empty one.
bool FusionLayoutController::IsFull() const {
  for (const FusionSlot* slot : Slots())
    if (!slot->HasChild()) return false;
  return true;
}

// Returns true when the set changed, whether by adding or removing. The first item fixes the ID:
// with ID 7 held, an item of ID 9 is refused, and once all slots are empty any ID is accepted
// again.
bool FusionLayoutController::AddEquipment(const EquipmentItemInfo& item, Vector2 worldPosition) {
  if (!item.State) return false;
  const std::vector<EquipmentItemInfo> chosen = GetInfo();
  if (!chosen.empty() && chosen.front().State->ID != item.State->ID) return false;
  // Checked before looking for a free slot, so tapping a held item removes it even when every slot
  // is full, and one item never takes two slots. ClearSlot refreshes the header itself.
  for (const EquipmentItemInfo& held : chosen)
    if (held.State == item.State) return ClearSlot(item);
  const bool added = AddSlot(item, worldPosition);
  UpdateHeadetText();
  return added;
}

// Fills the first gap: if three slots are filled and the first is cleared, the next item goes
// there. False means there was no empty slot.
bool FusionLayoutController::AddSlot(const EquipmentItemInfo& item, Vector2 worldPosition) {
  for (FusionSlot* slot : Slots()) {
    if (slot->HasChild()) continue;
    slot->Set(InventoryItemInfo(item), *resources_);
    slot->PlayAnimatiom(worldPosition);
    return true;
  }
  return false;
}

bool FusionLayoutController::ClearSlot(const EquipmentItemInfo& item) {
  bool cleared = false;
  for (FusionSlot* slot : Slots()) {
    const auto child = slot->Child();
    // Compared by UniqueID because ID is shared by all items of the set and would not tell them
    // apart.
    if (child && child->State && item.State && child->State->UniqueID == item.State->UniqueID) {
      slot->Unequip();
      cleared = true;
      break;
    }
  }
  UpdateHeadetText();
  return cleared;
}

void FusionLayoutController::ClearSlot() {
  for (FusionSlot* slot : Slots()) slot->Unequip();
  UpdateHeadetText();
}

// 0 gives the first text, 1 and 2 the second, 3 or more the third. The views point to string
// literals, so they stay valid.
std::string_view FusionLayoutController::HeaderKey(size_t chosen) {
  if (chosen == 0) return "Window_fuse_info_1";
  if (chosen >= 3) return "Window_fuse_info_3";
  return "Window_fuse_info_2";
}

void FusionLayoutController::UpdateHeadetText() const {
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), headerText_);
  if (label == nullptr) return;
  const std::string_view key = HeaderKey(GetInfo().size());
  // The font is set along with the text, as it may differ between languages. Without a
  // localization manager the key itself is shown.
  if (localization_) {
    label->SetFont(localization_->CurrentFontName());
    label->SetValue(localization_->GetTranslation(key));
  } else {
    label->SetValue(std::string(key));
  }
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
