// One card place of the tarot deck: open from a player level (the unlock table), with a subscription or
// with a bought battle pass; it shows its lock mark or its open mark, holds the card worn there, and
// during a replacement shows its replace button when it holds a card.
//
// Template: {"type": "TaroCardSlotView", "equipmentPlace": "Card1", "slotType": 1 (LevelBased, 2
// Subscription,
//  3 BattlePass), "unlockLevelsTable": "Settings/TaroCardSlotsUnlockLevels", "battlePassGo": "...",
//  "subscriptionIconContainer": "...", "subscriptionIconTemplate": "...", "availableGo": "...",
//  "levelGo": "...", "levelText": "...", "replaceCardButton": "...", "cardContainer": "..."}.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/Data/TaroCardSlotsUnlockLevelsTable.h"

namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

class TaroCardSelectionButton;

enum class TaroCardSlotType : int32_t { None = 0, LevelBased = 1, Subscription = 2, BattlePass = 3 };

class TaroCardSlotView final : public Engine::Ui::WidgetOf<TaroCardSlotView>,
                               public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TaroCardSlotView";
  static constexpr const char* LevelUnlockText = "BottomHud_lvl_lock";

  TaroCardSlotView() = default;
  // A copy keeps the template's settings only.
  TaroCardSlotView(const TaroCardSlotView&) = default;
  TaroCardSlotView& operator=(const TaroCardSlotView&) = delete;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<TaroCardSlotView>& JsonFields();
  // Takes the content and the localisation: the slot is made with the inventory, after start-up.
  void OnAttached() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;
  // Listens to the replace button, once.
  void Start();

  void DisableAll();
  void ToggleLevel(bool open);
  void ToggleSubscription(bool open);
  void ToggleBattlePass(bool open);
  void ToggleReplaceButton(bool on);
  // A card from the template under the card container, held as the slot's card; none when the template
  // carries no card button.
  TaroCardSelectionButton* SetCard(const Engine::Ui::Element& cardTemplate);
  // Destroys the held card (at the end of the frame) and forgets it.
  void Clear();

  [[nodiscard]] bool IsSubscription() const { return type_ == TaroCardSlotType::Subscription; }
  [[nodiscard]] bool IsBattlePass() const { return type_ == TaroCardSlotType::BattlePass; }
  [[nodiscard]] bool IsPremium() const { return IsSubscription() || IsBattlePass(); }
  [[nodiscard]] CoreLogic::Equipment::EquipmentPlace EquipmentPlace() const { return equipmentPlace_; }
  [[nodiscard]] TaroCardSlotType Type() const { return type_; }
  [[nodiscard]] int32_t UnlockLevel() const;
  [[nodiscard]] TaroCardSelectionButton* CurrentCard() const { return currentCard_; }
  [[nodiscard]] Engine::Ui::Element* SubscriptionIcon() const { return subscriptionGo_; }

  // The replace button was pressed.
  Engine::Ui::Stream<TaroCardSlotView*> OnClicked;

 private:
  void Show(const std::string& path, bool on) const;

  std::string battlePassGo_ = "battlePass";
  std::string subscriptionIconContainer_ = "subscription";
  std::string subscriptionIconTemplate_ = "subscription/template";
  std::string availableGo_ = "available";
  std::string levelGo_ = "level";
  std::string levelText_ = "level/text";
  std::string replaceCardButton_ = "replaceButton";
  std::string cardContainer_ = "card";
  std::string unlockLevelsTable_;
  CoreLogic::Equipment::EquipmentPlace equipmentPlace_ = CoreLogic::Equipment::EquipmentPlace::Card1;
  TaroCardSlotType type_ = TaroCardSlotType::LevelBased;
  mutable Engine::Ui::Fresh<std::optional<Data::TaroCardSlotsUnlockLevelsTable>> table_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<TaroCardSelectionButton*> currentCard_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::Element*> subscriptionGo_ = nullptr;
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> replace_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
