// One reward tile of a reward list, in one of two layouts: framed (background, frame, badge, icon and an
// amount) or big (a large icon and an amount). The tile's info button, when it has one, opens the details
// of the item the tile shows.
//
// LootView template fields (paths below the tile's element; optional parts may find nothing): "rect" (the
// element moved to the first sibling place when the framed layout is set), "bigIconGo", "frameIconGo",
// "bigIconIcon", "bigIconText", "frameIconBackground", "frameIconIcon", "frameIconFrame", "frameIconBadge",
// "frameIconText". ItemInfoButton: "button" (a Button path, the button's own element by default).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Items {
class IInventoryItemData;
}
namespace TW::RH::Engine::Ui {
class Element;
class Image;
class Text;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Windows {

class ItemInfoButton final : public Engine::Ui::WidgetOf<ItemInfoButton>,
                             public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ItemInfoButton";
  // Keys: ScenicLogic/Windows/WindowsFields.cpp
  static const Json::Fields<ItemInfoButton>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  // The item whose details a click opens; none: the click does nothing.
  void SetItemData(const CoreLogic::Items::IInventoryItemData* itemData) { lootItemData_ = itemData; }
  [[nodiscard]] const CoreLogic::Items::IInventoryItemData* ItemData() const { return lootItemData_; }
  // Raises ShopEquipmentInfoViewEvent with the item, when one is set.
  void OnClicked();

 private:
  std::string button_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  const CoreLogic::Items::IInventoryItemData* lootItemData_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

// A view with an item info button.
class IInfoButtonView {
 public:
  virtual ~IInfoButtonView() = default;
  [[nodiscard]] virtual ItemInfoButton* InfoButton() const = 0;
  virtual void SetInfoButton(ItemInfoButton* button) = 0;
};

class LootView final : public Engine::Ui::WidgetOf<LootView>, public IInfoButtonView {
 public:
  static constexpr const char* kTypeName = "LootView";
  LootView() = default;
  LootView(const LootView&) = default;
  LootView& operator=(const LootView&) = delete;

  // Keys: ScenicLogic/Windows/WindowsFields.cpp
  static const Json::Fields<LootView>& JsonFields();
  void OnAttached() override;

  void SetLocalization(std::shared_ptr<Localization::LocalizationManager> localization) {
    localization_ = std::move(localization);
  }
  // The framed layout: each image enabled exactly when its sprite is given (empty: none).
  void SetView(const std::string& frameSprite, const std::string& backgroundSprite,
               const std::string& lootIcon, const std::string& badgeSprite, const std::string& description);
  // The big layout.
  void SetBiglView(const std::string& lootIcon, const std::string& description);
  // Writes the number's digits into the shown layout's label.
  void SetText(int64_t value);
  // The shown layout's text (empty without a label).
  [[nodiscard]] std::string TextFiled() const;
  [[nodiscard]] bool IsMaterial() const { return isMaterial_; }

  // The amount the tile was filled with (a material's count), none for other prizes.
  void SetAmount(std::optional<int64_t> amount) { amount_ = amount; }
  [[nodiscard]] const std::optional<int64_t>& Amount() const { return amount_; }

  [[nodiscard]] ItemInfoButton* InfoButton() const override;
  void SetInfoButton(ItemInfoButton* button) override { infoButton_ = button; }

  // The parts, for tests and owners that restyle a tile.
  [[nodiscard]] Engine::Ui::Element* BigRoot() const;
  [[nodiscard]] Engine::Ui::Element* FramedRoot() const;
  [[nodiscard]] Engine::Ui::Image* FramedImage(const std::string& part) const;
  [[nodiscard]] Engine::Ui::Image* BigIcon() const;
  [[nodiscard]] Engine::Ui::Text* Label() const;

  std::string rect = "frameIcon";
  std::string bigIconGo = "bigIcon";
  std::string frameIconGo = "frameIcon";
  std::string bigIconIcon = "bigIcon/icon";
  std::string bigIconText = "bigIcon/text";
  std::string frameIconBackground = "frameIcon/background";
  std::string frameIconIcon = "frameIcon/icon";
  std::string frameIconFrame = "frameIcon/frame";
  std::string frameIconBadge = "frameIcon/badge";
  std::string frameIconText = "frameIcon/text";

 private:
  void WriteLabel(Engine::Ui::Text* label, const std::string& text) const;

  Engine::Ui::Fresh<bool> isMaterial_ = false;
  Engine::Ui::Fresh<std::optional<int64_t>> amount_;
  mutable Engine::Ui::Fresh<ItemInfoButton*> infoButton_ = nullptr;
  std::shared_ptr<Localization::LocalizationManager> localization_;
};

}  // namespace TW::RH::ScenicLogic::Windows
