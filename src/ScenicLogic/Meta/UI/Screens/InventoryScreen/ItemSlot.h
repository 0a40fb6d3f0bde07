// The item slots every hub window shows an item with. `ItemSlotBase` draws an item's icon, rarity
// background and frame; `ItemSlot` adds a level or quantity caption and a click; `ItemEquipmentSlot` adds
// the can-equip and can-upgrade badges of the inventory's equipment list.
//
// Template fields (paths below the slot's element; a path that finds nothing leaves that image out):
// "background", "frame", "icon", "badges" (Images); ItemSlot: "descriptionLabel" (Text), "button" (the
// slot's own element by default); ItemEquipmentSlot: "notificationEquip", "notificationUpgrade" (elements
// carrying an EquipNotification and an UpgradeNotification).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::Engine::Ui {
class Image;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

class EquipNotification;
class UpgradeNotification;

class ItemSlotBase : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ItemSlotBase";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ItemSlotBase>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<ItemSlotBase>& JsonFields();

  // Shows the item's pictures; nothing when it is the definition already shown.
  virtual void Set(const CoreLogic::Items::IInventoryItemData* data,
                   GameResources::AtlasSpritesResource& atlas);

  [[nodiscard]] const CoreLogic::Items::IInventoryItemData* ItemData() const { return itemData_; }
  // Forgets the shown definition, so that the next Set redraws.
  void ClearItemData() { itemData_ = nullptr; }

  // An authored image is enabled exactly when it gets a sprite; one not authored is skipped.
  static void SetSprtieToImage(Engine::Ui::Image* image, const std::string& sprite);

 protected:
  [[nodiscard]] Engine::Ui::Image* ImageAt(const std::string& path) const;

  std::string background_ = "background";
  std::string frame_ = "frame";
  std::string icon_ = "icon";
  std::string badges_ = "badges";
  const CoreLogic::Items::IInventoryItemData* itemData_ = nullptr;
};

class ItemSlot : public ItemSlotBase {
 public:
  static constexpr const char* kTypeName = "ItemSlot";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ItemSlot>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<ItemSlot>& JsonFields();
  void OnAttached() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  using ItemSlotBase::Set;
  virtual void Set(const InventoryItemInfo& info, GameResources::AtlasSpritesResource& atlas);
  virtual void SetTutorialId(const std::string&) {}
  virtual void OnClicked();
  // Rewrites the caption in the current language.
  void OnLocalizationChanged();

  // The caption of an entry: a piece of equipment's level through "Item_level_sort", a material's "x" +
  // quantity.
  [[nodiscard]] std::string GetDescription(const InventoryItemInfo& info) const;

  [[nodiscard]] Engine::Ui::Stream<InventoryItemInfo>& Clicked() { return clicked_; }
  [[nodiscard]] const std::optional<InventoryItemInfo>& Info() const { return info_; }

 protected:
  void InitButtonComponent();

  std::string descriptionLabel_ = "descriptionLabel";
  std::string button_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::optional<InventoryItemInfo> info_;
  Engine::Ui::Stream<InventoryItemInfo> clicked_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  // The level's argument, kept so that a refill of the lists formats its captions without allocating.
  mutable std::vector<std::string> levelArgument_ = std::vector<std::string>(1);
};

class ItemEquipmentSlot final : public ItemSlot {
 public:
  static constexpr const char* kTypeName = "ItemEquipmentSlot";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ItemEquipmentSlot>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<ItemEquipmentSlot>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  using ItemSlot::Set;
  // Only equipment entries: another entry throws std::bad_variant_access.
  void Set(const InventoryItemInfo& info, GameResources::AtlasSpritesResource& atlas) override;
  void SetTutorialId(const std::string& id) override;
  // The equip badge wins: a free place hides the upgrade badge.
  void UpdateNotification();

  [[nodiscard]] EquipNotification* EquipBadge() const;
  [[nodiscard]] UpgradeNotification* UpgradeBadge() const;
  [[nodiscard]] const std::string& TutorialId() const { return tutorialId_; }

 private:
  std::string notificationEquip_ = "notificationEquip";
  std::string notificationUpgrade_ = "notificationUpgrade";
  std::string tutorialId_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
