// The information pop-up of one item: its pictures, translated name and description, closed by its
// close button, its dimmed background or the back key (the back key only while the close button is
// interactable). `MaterialInfoView` adds the held quantity.
//
// Template fields (paths below the view's element): "backCloseButton", "closeButton" (Buttons), "title",
// "description" (Texts), "itemSlotBase" (an element with an ItemSlotBase); MaterialInfoView:
// "quantityDescription" (Text).
#pragma once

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
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

class ItemSlotBase;

class InfoView : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "InfoView";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<InfoView>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<InfoView>& JsonFields();

  // Takes the services and wires the close buttons; call once the view's tree is built.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  virtual void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  virtual void Display(const InventoryItemInfo& info);
  virtual void Hide();
  virtual void Show();

  // The back key: hides the shown view while its close button is interactable; true when it did.
  bool OnBackKey();

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] Engine::Ui::Stream<>& Showing() { return showing_; }
  [[nodiscard]] Engine::Ui::Stream<>& Hiding() { return hiding_; }
  [[nodiscard]] ItemSlotBase* Slot() const;

 protected:
  virtual void Init() {}

  std::string backCloseButton_ = "backCloseButton";
  std::string closeButton_ = "closeButton";
  std::string title_ = "title";
  std::string description_ = "description";
  std::string itemSlotBase_ = "itemSlotBase";
  std::shared_ptr<GameResources::AtlasSpritesResource> resources_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Engine::Ui::Stream<> showing_;
  Engine::Ui::Stream<> hiding_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> backClose_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> back_;
};

class MaterialInfoView final : public InfoView {
 public:
  static constexpr const char* kTypeName = "MaterialInfoView";
  static constexpr const char* QuantityFormat = "{0} : {1}";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<MaterialInfoView>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<MaterialInfoView>& JsonFields();
  void Display(const InventoryItemInfo& info) override;

 private:
  std::string quantityDescription_ = "quantityDescription";
};

// One row of a comparison: a stat's name, its old and its new value.
// Template fields: "canvasGroup" (CanvasGroup path), "textHeader", "textOldValue", "textNewValue" (Texts).
class StatInfoSlot final : public Engine::Ui::WidgetOf<StatInfoSlot> {
 public:
  static constexpr const char* kTypeName = "StatInfoSlot";
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<StatInfoSlot>& JsonFields();

  void Set(const std::string& header, const std::string& oldValue, const std::string& newValue,
           const Localization::LocalizationManager* localization);
  // The labels keep their texts; the caller fades or hides the row.
  void Clear() { isNotEmpty_ = false; }
  [[nodiscard]] bool IsNotEmpty() const { return isNotEmpty_; }

 private:
  std::string canvasGroup_;
  std::string textHeader_ = "textHeader";
  std::string textOldValue_ = "textOldValue";
  std::string textNewValue_ = "textNewValue";
  bool isNotEmpty_ = false;
};

// A currency shown as a material entry of the inventory list: "x" + its amount, hidden at 0.
// Template fields: "CurrencyType" (a currency's name), "CurrencyLocalizationName",
// "CurrencyLocalizationDescription" (keys), "descriptionLabel" (Text). The element carries a Button.
class InventoryCurrencySlot final : public Engine::Ui::WidgetOf<InventoryCurrencySlot> {
 public:
  static constexpr const char* kTypeName = "InventoryCurrencySlot";
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<InventoryCurrencySlot>& JsonFields();
  void Read(const nlohmann::json& fields) override;
  void OnAttached() override;

  void Set(const CoreLogic::Inventory::MaterialItemInfo& info,
           const Localization::LocalizationManager* localization = nullptr);
  void OnClicked();

  [[nodiscard]] Engine::Ui::Stream<InventoryItemInfo>& ItemSelected() { return itemSelected_; }

  int32_t CurrencyType = 0;
  std::string CurrencyLocalizationName;
  std::string CurrencyLocalizationDescription;

 private:
  std::string descriptionLabel_ = "descriptionLabel";
  std::optional<CoreLogic::Inventory::MaterialItemInfo> info_;
  Engine::Ui::Stream<InventoryItemInfo> itemSelected_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
