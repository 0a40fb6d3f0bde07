// One cell of the hub's bottom bar, standing for a hub screen. Its selection degree (0 not selected, 1
// selected) sets the cell's width through the bar, lifts the icon from the cell's centre to its top edge
// and grows it by a fifth, and shows the title and the shine (scaled by the degree) while above 0. A click
// on the cell's button, while the bar lets the player choose and the button is not locked, raises
// Meta_ScreenRequestedEvent with the slot's preset.
//
// Template fields (paths below the button's element; empty: none): "rootTransform" (the cell; the
// element itself when empty), "icon", "label", "shine", "buttonTransform". The shop's button also has
// "panelNotification" and "textNotification": the number of shop packs ready, refreshed every second.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/ScreenType.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Account {
class AccountManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Talents {
class TalentManager;
}
namespace TW::RH::Engine::Ui {
class Button;
}

namespace TW::RH::ScenicLogic::Meta {
class IMetaScreenData;
}

namespace TW::RH::ScenicLogic::Meta::ScrollPanel {

class ScrollPanelButton : public Engine::Ui::Widget {
 public:
  ScrollPanelButton() = default;
  // A copy listens on its own.
  ScrollPanelButton(const ScrollPanelButton&) = default;

  // Keys: ScenicLogic/Meta/ScrollPanel/ScrollPanelFields.cpp
  static const Json::Fields<ScrollPanelButton>& JsonFields();
  void OnAttached() override;

  [[nodiscard]] virtual ScreenType RepresentingScreen() const = 0;
  [[nodiscard]] virtual const IMetaScreenData& GenerateScreenData() const = 0;

  // Once: the cell, the icon and the title as the degree has them, the button interactable.
  virtual void Init();
  [[nodiscard]] bool Initialized() const { return initialized_; }
  // The bus the requests go to.
  void Inject(std::shared_ptr<CoreLogic::Events::EventManager> bus) { bus_ = std::move(bus); }

  // The cell, once set up; the element itself before.
  [[nodiscard]] Engine::Ui::Element& RectTransform() const;
  [[nodiscard]] float BeingSelectedNormalized() const { return degree_; }
  // Clamped to 0..1.
  void SetBeingSelectedNormalized(float degree);
  [[nodiscard]] bool MayInteractWithUser() const { return mayInteract_; }
  void SetMayInteractWithUser(bool on) { mayInteract_ = on; }
  // A locked button (its window cannot open) stays non-interactable and raises nothing.
  void SetLocked(bool locked);
  [[nodiscard]] bool Locked() const { return locked_; }
  // Off for a cell that opens a window of its own, other than the one its slot's request opens: its
  // click then selects nothing through the bus, and the hub opens the cell's window instead.
  void SetRaisesScreenRequest(bool on) { raisesScreenRequest_ = on; }
  [[nodiscard]] bool RaisesScreenRequest() const { return raisesScreenRequest_; }

  void ToggleInteractable(bool on);
  // Icon and title as the degree has them.
  void Repaint();
  void RefreshIcon();
  void RefreshTitle();
  void ChangeScreenViaEvent();

 private:
  void OnClick();
  [[nodiscard]] Engine::Ui::Element* At(const std::string& path) const;

  std::string rootTransform_;
  std::string icon_;
  std::string label_;
  std::string shine_;
  std::string buttonTransform_;
  Engine::Ui::Fresh<float> degree_ = 0.0f;
  Engine::Ui::Fresh<bool> mayInteract_ = false;
  Engine::Ui::Fresh<bool> locked_ = false;
  Engine::Ui::Fresh<bool> raisesScreenRequest_ = true;
  Engine::Ui::Fresh<bool> initialized_ = false;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

class ShopButton final : public ScrollPanelButton {
 public:
  static constexpr const char* kTypeName = "ShopButton";
  static constexpr float kRefreshSeconds = 1.0f;

  ShopButton() = default;
  ShopButton(const ShopButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ShopButton>(*this);
  }
  // Keys: ScenicLogic/Meta/ScrollPanel/ScrollPanelFields.cpp
  static const Json::Fields<ShopButton>& JsonFields();
  [[nodiscard]] ScreenType RepresentingScreen() const override { return ScreenType::Shop; }
  [[nodiscard]] const IMetaScreenData& GenerateScreenData() const override;
  void Init() override;
  void Tick(float seconds) override;

  // How many shop packs are ready to open; none: the count stays hidden. Refreshed at once and then
  // every second of real time while the bar is shown.
  void SetPackCount(std::function<int32_t()> count);
  void UpdateBadge();

 private:
  std::string panelNotification_;
  std::string textNotification_;
  std::function<int32_t()> packCount_;
  Engine::Ui::Fresh<float> sinceRefresh_ = 0.0f;
};

// The inventory's slot: its badge counts the equipment items whose next level can be bought now
// ("notificationObject" shown while the count is above 0, "notificationText" the count), refreshed at
// set-up and on every upgrade, wallet change and inventory change.
class InventoryButton final : public ScrollPanelButton {
 public:
  static constexpr const char* kTypeName = "InventoryButton";
  InventoryButton() = default;
  InventoryButton(const InventoryButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<InventoryButton>(*this);
  }
  // Keys: ScenicLogic/Meta/ScrollPanel/ScrollPanelFields.cpp
  static const Json::Fields<InventoryButton>& JsonFields();
  [[nodiscard]] ScreenType RepresentingScreen() const override { return ScreenType::Inventory; }
  [[nodiscard]] const IMetaScreenData& GenerateScreenData() const override;
  void Init() override;

  // Takes the managers and follows their changes (an absent one: the badge stays hidden).
  void InjectBadge(std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventory,
                   std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment,
                   std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency);
  void UpdateBadge();
  // The equipment items held whose next level can be bought now.
  [[nodiscard]] static int32_t UpgradableCount(const CoreLogic::Inventory::InventoryManager& inventory,
                                               const CoreLogic::Equipment::EquipmentManager& equipment);

 private:
  std::string notificationObject_;
  std::string notificationText_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Inventory::InventoryManager>> inventory_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipment_;
  Engine::Ui::Fresh<std::vector<Connection>> changes_;
};

// The talents' slot: its badge ("notificationObject", no number) shows while a talent upgrade can be
// bought, refreshed at set-up and on level-ups, wallet changes and bought upgrades.
class TalentsButton final : public ScrollPanelButton {
 public:
  static constexpr const char* kTypeName = "TalentsButton";
  TalentsButton() = default;
  TalentsButton(const TalentsButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TalentsButton>(*this);
  }
  // Keys: ScenicLogic/Meta/ScrollPanel/ScrollPanelFields.cpp
  static const Json::Fields<TalentsButton>& JsonFields();
  [[nodiscard]] ScreenType RepresentingScreen() const override { return ScreenType::Talents; }
  [[nodiscard]] const IMetaScreenData& GenerateScreenData() const override;
  void Init() override;

  void InjectBadge(std::shared_ptr<CoreLogic::Talents::TalentManager> talents,
                   std::shared_ptr<CoreLogic::Account::AccountManager> account,
                   std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency);
  void UpdateBadge();
  [[nodiscard]] bool CheckAvailable() const { return CheckAvailable(talents_.get()); }
  // The talent track is below its last level and the wallet pays the next upgrade.
  [[nodiscard]] static bool CheckAvailable(const CoreLogic::Talents::TalentManager* talents);

 private:
  std::string notificationObject_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Talents::TalentManager>> talents_;
  Engine::Ui::Fresh<std::vector<Connection>> changes_;
};

// The other two slots: no badge of their own.
template <ScreenType Screen>
class PlainScrollPanelButton final : public ScrollPanelButton {
 public:
  static constexpr const char* kTypeName = Screen == ScreenType::Main ? "MainScreenButton" : "DummyButton";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<PlainScrollPanelButton>(*this);
  }
  [[nodiscard]] ScreenType RepresentingScreen() const override { return Screen; }
  [[nodiscard]] const IMetaScreenData& GenerateScreenData() const override;
};

using MainScreenButton = PlainScrollPanelButton<ScreenType::Main>;
using DummyButton = PlainScrollPanelButton<ScreenType::Dummy>;

}  // namespace TW::RH::ScenicLogic::Meta::ScrollPanel
