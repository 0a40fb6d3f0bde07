// The tarot deck: the row of card places at the top (each open from a level, with a subscription or
// with a bought battle pass) holding the worn cards, and the collected cards below in a grid of four
// columns, padded with empty cells placed before them. A card is inspected, worn in the first free open
// place or, when every open place is taken, in the place the player picks (the replacement), taken off,
// or enhanced. The view only forwards: wearing goes to the equipment, an enhancement is asked on the bus.
//
// Every refresh recreates the cards. Card buttons are destroyed at the end of the frame, never while an
// action of theirs runs. Hiding the deck cancels a replacement in progress. A card worn in a place that
// has no slot is logged once and shown among the collected cards, worn, so it can be taken off. A card's
// element is named after its entry's unique id.
//
// Template: {"type": "TaroCardsDeckView", "root": "...", "closeButton": "...", "closeAllInfosButton": "...",
//  "taroCardButtonTemplate": "...", "deckCardsView": "...", "cardReplacementView": "...",
//  "slots": ["...", ...] (in the order a free one is looked for), "slotsContainer": "...",
//  "collectedContainer": "...", "infoButton": "..."} (paths below its element).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/TaroCards/TaroCardRareness.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::CoreLogic::BattlePass {
class BattlePassManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Equipment {
struct EquipmentData;
class EquipmentManager;
}  // namespace TW::RH::CoreLogic::Equipment
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::CoreLogic::Subscription {
class SubscriptionStateManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {
class TaroCardReplacementView;
class TaroCardSelectionButton;
class TaroCardSlotView;
}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen

namespace TW::RH::ScenicLogic::TaroCards {

class TaroCardInfoWindow;
class TaroCardView;

// A card's buff now and after its next enhancement, in percent.
struct TaroBuffPercentages {
  float Current = 0.0f;
  float Next = 0.0f;
};

// The buff of a card's definition: its first ability's first effect's "multiplier" times 100; 0 without
// one. The next is that of the card of `next` rareness, or the current one when that card is not defined.
[[nodiscard]] TaroBuffPercentages GetBuffPercentageInfo(
    const CoreLogic::Equipment::EquipmentItemInfo& card, TaroCardRareness next,
    const CoreLogic::BattleLogic::Abilities::AbilitiesManager& abilities,
    CoreLogic::Items::ItemsManager& items);
[[nodiscard]] float GetMultiplierPercentageData(
    const CoreLogic::Equipment::EquipmentData& definition,
    const CoreLogic::BattleLogic::Abilities::AbilitiesManager& abilities);

class TaroCardsDeckView final : public Engine::Ui::WidgetOf<TaroCardsDeckView>,
                                public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TaroCardsDeckView";
  static constexpr float FullPercentage = 100.0f;
  static constexpr int CollectedCardsScrollColumnsCount = 4;
  using Slot = Meta::UI::Screens::TaroCardsScreen::TaroCardSlotView;
  using CardButton = Meta::UI::Screens::TaroCardsScreen::TaroCardSelectionButton;

  // What one shown card keeps for the life of its button.
  struct Card {
    CoreLogic::Equipment::EquipmentItemInfo Info;
    CoreLogic::TaroCards::TaroCardItemInfo TaroInfo;
    TaroCardRareness NextRareness = TaroCardRareness::Common;
    bool IsMaxed = false;
  };

  TaroCardsDeckView() = default;
  // A copy keeps the template's paths only.
  TaroCardsDeckView(const TaroCardsDeckView&) = default;
  TaroCardsDeckView& operator=(const TaroCardsDeckView&) = delete;
  ~TaroCardsDeckView() override;

  void Read(const nlohmann::json& fields) override;
  void Tick(float seconds) override;
  // Hides the deck, listens to its buttons and takes the managers, once.
  void Start();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] bool RootActive() const;
  [[nodiscard]] bool IsShowing() const { return isShowing_; }
  void Show(std::function<void()> onHidden);
  void Hide();
  void RefreshCards(const CoreLogic::TaroCards::TaroDeck& equipped,
                    const CoreLogic::TaroCards::TaroDeck& collected);
  void RefreshBattlePassSlots();
  void RefreshSubscriptionSlots();
  void ToggleReplacementView(bool on);
  void SetupTaroCardInfoWindow(const TaroCardInfoWindow* window) { infoWindowTemplate_ = window; }
  void SetSpriteResources(std::shared_ptr<GameResources::AtlasSpritesResource> resource) {
    resource_ = std::move(resource);
  }
  void SetupInfoButtonClickAction(std::function<void()> action) {
    infoButtonClickAction_ = std::move(action);
  }

  // The card's equip: the first free open place, else a replacement showing `picture`.
  void Equip(const Card& card, const TaroCardView* picture);
  [[nodiscard]] bool InReplacement() const { return replacing_.has_value(); }

  [[nodiscard]] const std::vector<CardButton*>& CollectedCardsButtons() const {
    return collectedCardsButtons_;
  }
  [[nodiscard]] const std::vector<CardButton*>& EquippedCardsButtons() const { return equippedCardsButtons_; }
  [[nodiscard]] const std::vector<Engine::Ui::Element*>& EmptySlots() const { return emptySlots_; }
  [[nodiscard]] const std::vector<Slot*>& UnlockedSlots() const { return unlockedSlots_; }
  [[nodiscard]] std::vector<Slot*> Slots() const;
  [[nodiscard]] Meta::UI::Screens::TaroCardsScreen::TaroCardReplacementView* ReplacementView() const;
  // The card a button shows; none for a button the deck did not make.
  [[nodiscard]] const Card* CardOf(const CardButton& button) const;
  // The information window opened last, while it lives.
  [[nodiscard]] TaroCardInfoWindow* OpenInfoWindow() const;
  // Rebuilds since the deck started.
  [[nodiscard]] int RefreshCount() const { return refreshCount_; }

 private:
  void Clear();
  void UpdateSlots();
  std::vector<CardButton*> CreateCards(const CoreLogic::TaroCards::TaroDeck& cards, bool equipped);
  void AttachActions(CardButton& button, const std::shared_ptr<const Card>& card);
  void HideInfos(const CardButton* except);
  void OpenInfoWindow(const CardButton& button, const Card& card);
  void Unequip(const Card& card);
  void Upgrade(const Card& card);
  void OnSlotPicked(Slot& slot);
  void CancelReplacement();
  void ReleasePremiumSlots(bool battlePass, bool paid);

  std::string root_ = "root";
  std::string closeButton_;
  std::string closeAllInfosButton_;
  std::string taroCardButtonTemplate_;
  std::string deckCardsView_;
  std::string cardReplacementView_;
  std::vector<std::string> slots_;
  std::string slotsContainer_;
  std::string collectedContainer_;
  std::string infoButton_;

  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager>> abilitiesManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::BattleManager>> battleManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Currency::CurrencyManager>> currencyManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Items::ItemsManager>> itemsManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resource_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager>>
      subscriptionStateManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattlePass::BattlePassManager>> battlePassManager_;
  Engine::Ui::Fresh<const TaroCardInfoWindow*> infoWindowTemplate_ = nullptr;
  Engine::Ui::Fresh<std::vector<CardButton*>> collectedCardsButtons_;
  Engine::Ui::Fresh<std::vector<CardButton*>> equippedCardsButtons_;
  Engine::Ui::Fresh<std::vector<std::pair<const CardButton*, std::shared_ptr<const Card>>>> cards_;
  Engine::Ui::Fresh<std::vector<Slot*>> unlockedSlots_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Element*>> emptySlots_;
  std::function<void()> onHiddenAction_;
  std::function<void()> infoButtonClickAction_;
  Engine::Ui::Fresh<bool> isShowing_ = false;
  // The card waiting for the player to pick the place it replaces.
  Engine::Ui::Fresh<std::optional<Card>> replacing_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> slotPicks_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> clicks_;
  Engine::Ui::Fresh<Engine::Ui::Element*> infoWindow_ = nullptr;
  Engine::Ui::Fresh<std::weak_ptr<const void>> infoWindowLife_;
  Engine::Ui::Fresh<std::set<std::string>> unslottedLogged_;
  Engine::Ui::Fresh<int> refreshCount_ = 0;
};

}  // namespace TW::RH::ScenicLogic::TaroCards
