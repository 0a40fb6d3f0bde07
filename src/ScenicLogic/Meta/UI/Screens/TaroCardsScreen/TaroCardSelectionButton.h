// A card of the tarot deck as a button: a tap opens its small panel (information, equip or unequip),
// the upgrade button shows once enough copies are held below the highest rarity and takes a tap only
// when the enhancement can be paid. The deck sets the actions; a missing one does nothing.
//
// Templates: {"type": "TaroCardInfoPanel", "equipButton": "equip", "unequipButton": "unequip",
//  "infoButton": "info"} on the panel, and on the card's element (which carries the Button)
//  {"type": "TaroCardSelectionButton", "view": "card", "taroInfoPanel": "infoPanel",
//   "upgradeButton": "upgradeButton", "upgradeCostText": "upgradeButton/cost"}.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/Data/TaroCardViewSettings.h"

namespace TW::RH::ScenicLogic::TaroCards {
class TaroCardView;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

class TaroCardInfoPanel final : public Engine::Ui::WidgetOf<TaroCardInfoPanel> {
 public:
  static constexpr const char* kTypeName = "TaroCardInfoPanel";
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<TaroCardInfoPanel>& JsonFields();
  void Tick(float seconds) override;
  // Listens to the three buttons, once (the card calls it when it starts).
  void Start();

  void SetEquipState(bool equipped);
  // Off while the deck has no open place to put the card in.
  void SetEquipInteractable(bool on);
  void Show();
  void Hide();

  Engine::Ui::Stream<> OnInfoButtonClicked;
  Engine::Ui::Stream<> OnEquipButtonClicked;
  Engine::Ui::Stream<> OnUnequipButtonClicked;

 private:
  std::string equipButton_ = "equip";
  std::string unequipButton_ = "unequip";
  std::string infoButton_ = "info";
  bool started_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> equip_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> unequip_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> info_;
};

class TaroCardSelectionButton final : public Engine::Ui::WidgetOf<TaroCardSelectionButton> {
 public:
  static constexpr const char* kTypeName = "TaroCardSelectionButton";
  using Action = std::function<void()>;

  TaroCardSelectionButton() = default;
  // A copy keeps the template's paths only.
  TaroCardSelectionButton(const TaroCardSelectionButton&) = default;
  TaroCardSelectionButton& operator=(const TaroCardSelectionButton&) = delete;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<TaroCardSelectionButton>& JsonFields();
  void Tick(float seconds) override;
  // Hides the panel and listens to the buttons and the panel, once; the deck calls it on creation.
  void Start();

  void SetupView(const Data::TaroCardViewSettings& settings);
  void SetupInfoWindowAction(Action action) { onInfoCallAction_ = std::move(action); }
  void SetupOnClickAction(std::function<void(TaroCardSelectionButton&)> action) {
    onClickAction_ = std::move(action);
  }
  void SetupEquipAction(Action action) { onEquipAction_ = std::move(action); }
  void SetupUnequipAction(Action action) { onUnequipAction_ = std::move(action); }
  void SetupUpgradeAction(Action action) { onUpgradeAction_ = std::move(action); }
  void HideInfo();
  // Forgets every action (the card is going away).
  void ClearActions();

  [[nodiscard]] TaroCards::TaroCardView* View() const;
  [[nodiscard]] TaroCardInfoPanel* InfoPanel() const;

 private:
  void OnClick();

  std::string view_ = "card";
  std::string taroInfoPanel_ = "infoPanel";
  std::string upgradeButton_ = "upgradeButton";
  std::string upgradeCostText_ = "upgradeButton/cost";
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<Action> onInfoCallAction_;
  std::function<void(TaroCardSelectionButton&)> onClickAction_;
  Engine::Ui::Fresh<Action> onEquipAction_;
  Engine::Ui::Fresh<Action> onUnequipAction_;
  Engine::Ui::Fresh<Action> onUpgradeAction_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> upgrade_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> panelInfo_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> panelEquip_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> panelUnequip_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
