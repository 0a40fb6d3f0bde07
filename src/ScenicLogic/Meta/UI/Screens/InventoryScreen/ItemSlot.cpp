/*
 * Fills an item slot from an inventory entry: pictures, caption, click and equipment badges. A Set
 * on an equipment slot first checks the entry's type, then lets the base classes draw the pictures
 * and write the caption, and last updates the badges. Pictures are redrawn only when the
 * definition pointer changes, while caption and badges are refreshed on every Set. A click emits
 * the stored entry to the slot's listeners.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemNotifications.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

// An empty path means the image is left out, so no lookup is made for it.
Engine::Ui::Image* ItemSlotBase::ImageAt(const std::string& path) const {
  return path.empty() ? nullptr : WidgetAt<Engine::Ui::Image>(Owner(), path);
}

void ItemSlotBase::SetSprtieToImage(Engine::Ui::Image* image, const std::string& sprite) {
  if (image == nullptr) return;
  image->SetEnabled(!sprite.empty());
  image->SetSprite(sprite);
}

void ItemSlotBase::Set(const CoreLogic::Items::IInventoryItemData* data,
                       GameResources::AtlasSpritesResource& atlas) {
  // Compares pointers, not contents: an item that only gained a level keeps its pictures. To
  // redraw the same definition, call ClearItemData first. Null on a new slot also returns here and
  // leaves the authored pictures as they are.
  if (data == itemData_) return;
  itemData_ = data;
  if (Engine::Ui::Image* icon = ImageAt(icon_)) {
    // Unlike the other images, the icon has its element activated and its enabled flag left alone,
    // even when the sprite is empty.
    icon->Owner().SetActive(true);
    icon->SetSprite(data ? ItemSlotExtensions::GetIconItem(*data, atlas) : std::string());
  }
  SetSprtieToImage(ImageAt(background_),
                   data ? ItemSlotExtensions::GetBackgroundItem(*data, atlas) : std::string());
  SetSprtieToImage(ImageAt(frame_), data ? ItemSlotExtensions::GetFrameItem(*data, atlas) : std::string());
  SetSprtieToImage(ImageAt(badges_), {});
}

void ItemSlot::OnAttached() {
  InitButtonComponent();
}

// Runs on attachment and again on injection; the assignment replaces the held subscription rather
// than keeping two.
void ItemSlot::InitButtonComponent() {
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), button_))
    click_ = button->OnClick().Subscribe([this] { OnClicked(); });
}

void ItemSlot::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  InitButtonComponent();
}

std::string ItemSlot::GetDescription(const InventoryItemInfo& info) const {
  const CoreLogic::Items::IInventoryItemData* data = DataOf(info);
  // The definition's loot kind picks the caption, not the variant's type. An entry without a
  // definition takes the quantity branch, so equipment lacking one reads "x0".
  if (data && data->LootKind() != CoreLogic::Items::LootType::Material) {
    const auto* equipment = std::get_if<CoreLogic::Equipment::EquipmentItemInfo>(&info);
    const int32_t level = equipment && equipment->State ? equipment->State->Level : 0;
    // Without the localization service the bare key stands in for the format.
    const std::string format = localizationManager_ ? localizationManager_->GetTranslation("Item_level_sort")
                                                    : std::string("Item_level_sort");
    levelArgument_[0] = std::to_string(level);
    return Localization::LocalizationManager::Format(format, levelArgument_);
  }
  const auto* material = std::get_if<CoreLogic::Inventory::MaterialItemInfo>(&info);
  const int32_t quantity = material && material->State ? material->State->Quantity : 0;
  // Lower case, as every other count of the interface ("x200").
  return "x" + std::to_string(quantity);
}

void ItemSlot::Set(const InventoryItemInfo& info, GameResources::AtlasSpritesResource& atlas) {
  ItemSlotBase::Set(DataOf(info), atlas);
  // Stored before the caption is written, because OnLocalizationChanged reads the entry from
  // `info_`.
  info_ = info;
  OnLocalizationChanged();
}

void ItemSlot::OnLocalizationChanged() {
  if (!info_) return;
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), descriptionLabel_);
  if (label == nullptr) return;
  label->Owner().SetActive(true);
  // The font is set along with the text, since a language change can bring another font.
  if (localizationManager_) label->SetFont(localizationManager_->CurrentFontName());
  label->SetValue(GetDescription(*info_));
}

void ItemSlot::OnClicked() {
  if (info_) clicked_.Emit(*info_);
}

EquipNotification* ItemEquipmentSlot::EquipBadge() const {
  return WidgetAt<EquipNotification>(Owner(), notificationEquip_);
}

UpgradeNotification* ItemEquipmentSlot::UpgradeBadge() const {
  return WidgetAt<UpgradeNotification>(Owner(), notificationUpgrade_);
}

void ItemEquipmentSlot::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ItemSlot::InjectServices(provider);
  if (EquipNotification* equip = EquipBadge()) equip->InjectServices(provider);
  if (UpgradeNotification* upgrade = UpgradeBadge()) upgrade->InjectServices(provider);
}

// The discarded std::get is a type check. It throws for a material entry before pictures, caption
// or stored entry have changed.
void ItemEquipmentSlot::Set(const InventoryItemInfo& info, GameResources::AtlasSpritesResource& atlas) {
  (void)std::get<CoreLogic::Equipment::EquipmentItemInfo>(info);
  ItemSlot::Set(info, atlas);
  // The badges copy the entry, so passing its address is enough. Both must hold the new entry
  // before UpdateNotification, or they would judge the previous item.
  if (EquipNotification* equip = EquipBadge()) equip->Set(&info);
  if (UpgradeNotification* upgrade = UpgradeBadge()) upgrade->Set(&info);
  UpdateNotification();
}

void ItemEquipmentSlot::UpdateNotification() {
  EquipNotification* equip = EquipBadge();
  UpgradeNotification* upgrade = UpgradeBadge();
  // The equip badge has already hidden itself when this returns false. When it returns true, Hide
  // also stops the upgrade badge's animation. Below, false shows the upgrade badge without
  // starting one.
  if (equip && equip->UpdateNotification()) {
    if (upgrade) upgrade->Hide();
    return;
  }
  if (upgrade) upgrade->UpdateNotification(false);
}

void ItemEquipmentSlot::SetTutorialId(const std::string& id) {
  tutorialId_ = id;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
