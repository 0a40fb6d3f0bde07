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

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/ScreenType.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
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
  ScrollPanelButton(const ScrollPanelButton& other);

  void Read(const nlohmann::json& fields) override;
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
  // A locked button (its window is not built) stays non-interactable and raises nothing.
  void SetLocked(bool locked);
  [[nodiscard]] bool Locked() const { return locked_; }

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
  float degree_ = 0.0f;
  bool mayInteract_ = false;
  bool locked_ = false;
  bool initialized_ = false;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  Engine::Ui::Subscription click_;
};

class ShopButton final : public ScrollPanelButton {
 public:
  static constexpr float kRefreshSeconds = 1.0f;

  ShopButton() = default;
  ShopButton(const ShopButton& other)
      : ScrollPanelButton(other),
        panelNotification_(other.panelNotification_),
        textNotification_(other.textNotification_),
        packCount_(other.packCount_) {}
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ShopButton>(*this);
  }
  void Read(const nlohmann::json& fields) override;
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
  float sinceRefresh_ = 0.0f;
};

// The other four slots: no badge of their own.
template <ScreenType Screen>
class PlainScrollPanelButton final : public ScrollPanelButton {
 public:
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<PlainScrollPanelButton>(*this);
  }
  [[nodiscard]] ScreenType RepresentingScreen() const override { return Screen; }
  [[nodiscard]] const IMetaScreenData& GenerateScreenData() const override;
};

using InventoryButton = PlainScrollPanelButton<ScreenType::Inventory>;
using MainScreenButton = PlainScrollPanelButton<ScreenType::Main>;
using TalentsButton = PlainScrollPanelButton<ScreenType::Talents>;
using DummyButton = PlainScrollPanelButton<ScreenType::Dummy>;

}  // namespace TW::RH::ScenicLogic::Meta::ScrollPanel
