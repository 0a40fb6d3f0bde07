/*
 * Builds the tarot deck's slots and card grid and turns clicks on them into calls on the equipment
 * manager or events on the bus. RefreshCards is the centre: it clears the old buttons, works out
 * which slots are open, then has CreateCards make a button and a shared Card record for each entry
 * and wire its actions. Those actions lead to Equip, Unequip, Upgrade or the information window,
 * and Equip may start a replacement that ends in OnSlotPicked or CancelReplacement. The list of
 * open slots is shared state: UpdateSlots fills it, and equipping, replacing and the equip
 * buttons' interactability read it. Public entry points that need the managers call Start first,
 * as it injects them once.
 */
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/Data/TaroCardViewSettings.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardReplacementView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSlotView.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"

namespace TW::RH::ScenicLogic::TaroCards {

using CoreLogic::Equipment::EquipmentData;
using CoreLogic::Equipment::EquipmentItemInfo;
using CoreLogic::Equipment::EquipmentPlace;
using Meta::UI::Screens::TaroCardsScreen::TaroCardSlotType;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
namespace Screen = Meta::UI::Screens::TaroCardsScreen;

// Only the first ability and its first effect count. A multiplier of 0.15 gives 0.15 * 100 = 15
// percent; a missing ability, unknown id, null entry, empty effect list or absent parameter all
// give 0.
float GetMultiplierPercentageData(const EquipmentData& definition,
                                  const CoreLogic::BattleLogic::Abilities::AbilitiesManager& abilities) {
  if (definition.Ability.empty()) return 0.0f;
  // The ability table maps a label to the ability's id.
  const std::string& abilityId = definition.Ability.begin()->second;
  const auto& byId = abilities.AbilityDataById();
  const auto found = byId.find(abilityId);
  if (found == byId.end() || found->second == nullptr || found->second->Effects().empty()) return 0.0f;
  return found->second->Effects().front()->GetFloatParam("multiplier", 0.0f) *
         TaroCardsDeckView::FullPercentage;
}

// Both figures stay 0 when the card lacks its definition or its state, since the next card's id is
// built from the state's id and the definition's rarity.
TaroBuffPercentages GetBuffPercentageInfo(
    const EquipmentItemInfo& card, TaroCardRareness next,
    const CoreLogic::BattleLogic::Abilities::AbilitiesManager& abilities,
    CoreLogic::Items::ItemsManager& items) {
  TaroBuffPercentages result;
  if (!card.Data || !card.State) return result;
  result.Current = GetMultiplierPercentageData(*card.Data, abilities);
  // The cast carries the rareness over by its numeric value, so the two enums must keep the same
  // numbering.
  const std::string nextId = CoreLogic::Equipment::EquipmentManager::NextCardId(
      card.State->ID, card.Data->Rarity, static_cast<CoreLogic::Equipment::Rarity>(next));
  // The cast yields null both for an id that has no item and for an item that is not equipment,
  // and either one leads to the fallback below.
  const auto nextData = std::dynamic_pointer_cast<const EquipmentData>(items.GetItemDataById(nextId));
  // Without the next card's definition the next buff is unknown: the current one stands for it.
  result.Next = nextData ? GetMultiplierPercentageData(*nextData, abilities) : result.Current;
  return result;
}

TaroCardsDeckView::~TaroCardsDeckView() = default;

// Starts the deck on its first tick if nothing else has done so; on later ticks Start returns at
// once.
void TaroCardsDeckView::Tick(float) {
  Start();
}

// Called through the injector from Start. Any of these may be left null, so the methods test a
// manager before using it: without a battle manager, for instance, the level counts as 0.
void TaroCardsDeckView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  abilitiesManager_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  itemsManager_ = provider.GetService<CoreLogic::Items::ItemsManager>();
  subscriptionStateManager_ = provider.GetService<CoreLogic::Subscription::SubscriptionStateManager>();
  battlePassManager_ = provider.GetService<CoreLogic::BattlePass::BattlePassManager>();
  currencyManager_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void TaroCardsDeckView::Start() {
  if (started_) return;
  // Set before the work below, so that a call back into Start from the injection or from a slot's
  // start returns instead of running the setup twice.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  // Skips an empty path and a path without a button, so every button is optional in the template.
  // The subscriptions are kept in clicks_ to hold on to them while the deck lives.
  const auto listen = [this](const std::string& path, std::function<void()> handler) {
    if (path.empty()) return;
    if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), path))
      clicks_.push_back(button->OnClick().Subscribe(std::move(handler)));
  };
  listen(closeButton_, [this] { Hide(); });
  listen(closeAllInfosButton_, [this] { HideInfos(nullptr); });
  // The action is looked up at click time, so it can be set or changed after the deck has started.
  listen(infoButton_, [this] {
    if (infoButtonClickAction_) infoButtonClickAction_();
  });
  for (Slot* slot : Slots()) slot->Start();
  // The path is tested for being empty as well as looked up, so an unset path never hides an
  // element.
  if (Engine::Ui::Element* closeAll = ElementAt(Owner(), closeAllInfosButton_);
      closeAll && !closeAllInfosButton_.empty())
    closeAll->SetActive(false);
  if (Engine::Ui::Element* root = ElementAt(Owner(), root_)) root->SetActive(false);
  isShowing_ = false;
  // The callback is taken out of the member before it runs, so it fires once and may itself set a
  // new one through Show.
  if (auto action = std::exchange(onHiddenAction_, nullptr)) action();
}

bool TaroCardsDeckView::RootActive() const {
  const Engine::Ui::Element* root = ElementAt(Owner(), root_);
  return root != nullptr && root->ActiveSelf();
}

// Looks the slots up again on each call and skips paths that have no slot widget. The result keeps
// the template's order, which decides the order of the open slots and so which free one is used
// first.
std::vector<TaroCardsDeckView::Slot*> TaroCardsDeckView::Slots() const {
  std::vector<Slot*> found;
  for (const std::string& path : slots_)
    if (auto* slot = WidgetAt<Slot>(Owner(), path)) found.push_back(slot);
  return found;
}

Screen::TaroCardReplacementView* TaroCardsDeckView::ReplacementView() const {
  return WidgetAt<Screen::TaroCardReplacementView>(Owner(), cardReplacementView_);
}

// Compares addresses only, so a pointer to a button from before the last refresh must not be
// passed in: the records are dropped in Clear.
const TaroCardsDeckView::Card* TaroCardsDeckView::CardOf(const CardButton& button) const {
  for (const auto& [shown, card] : cards_)
    if (shown == &button) return card.get();
  return nullptr;
}

TaroCardInfoWindow* TaroCardsDeckView::OpenInfoWindow() const {
  // The life token is tested before the raw pointer is used, because the pointer is not reset when
  // the window's element goes away. Reordering these tests would read a dead element.
  return infoWindow_ != nullptr && !infoWindowLife_.expired() && !infoWindow_->IsDestroyed()
             ? infoWindow_->Get<TaroCardInfoWindow>()
             : nullptr;
}

// Start has to come first: it hides the root and fires any stored callback, so running it after
// the lines below would hide the deck again and call the new onHidden at once.
void TaroCardsDeckView::Show(std::function<void()> onHidden) {
  Start();
  ToggleReplacementView(false);
  if (Engine::Ui::Element* root = ElementAt(Owner(), root_)) root->SetActive(true);
  onHiddenAction_ = std::move(onHidden);
  isShowing_ = true;
}

// Cancels the replacement before hiding, so the next Show does not find slots still offering their
// replace buttons. The callback runs last, when the deck already reports itself as hidden.
void TaroCardsDeckView::Hide() {
  CancelReplacement();
  if (Engine::Ui::Element* root = ElementAt(Owner(), root_)) root->SetActive(false);
  isShowing_ = false;
  if (auto action = std::exchange(onHiddenAction_, nullptr)) action();
}

// The deck's cards and the replacement view exclude each other: turning one on turns the other
// off. This changes only what is visible; the pending card and the slot subscriptions belong to
// Equip and CancelReplacement.
void TaroCardsDeckView::ToggleReplacementView(bool on) {
  if (Screen::TaroCardReplacementView* replacement = ReplacementView()) replacement->Toggle(on);
  if (Engine::Ui::Element* deck = ElementAt(Owner(), deckCardsView_); deck && !deckCardsView_.empty())
    deck->SetActive(!on);
}

// Empties the deck before a rebuild. Collected buttons are destroyed here, while worn ones are
// left to their slots' Clear, which is why the equipped list is only forgotten.
void TaroCardsDeckView::Clear() {
  const auto drop = [](CardButton* button) {
    // Actions are removed and the element is hidden before Destroy, since the element lasts until
    // the end of the frame and must neither react nor show beside its replacement.
    button->ClearActions();
    button->Owner().SetActive(false);
    button->Owner().Destroy();
  };
  for (CardButton* button : collectedCardsButtons_) drop(button);
  for (Slot* slot : Slots()) slot->Clear();
  collectedCardsButtons_.clear();
  equippedCardsButtons_.clear();
  cards_.clear();
  for (Engine::Ui::Element* cell : emptySlots_) {
    cell->SetActive(false);
    cell->Destroy();
  }
  emptySlots_.clear();
}

// Order matters here: Clear drops the old buttons, then UpdateSlots decides which slots are open,
// and only then are cards made, because CreateCards uses the open slots to set whether equipping
// is possible.
void TaroCardsDeckView::RefreshCards(const CoreLogic::TaroCards::TaroDeck& equipped,
                                     const CoreLogic::TaroCards::TaroDeck& collected) {
  Start();
  ++refreshCount_;
  Clear();
  UpdateSlots();
  // The manager lists the highest rarity first and names descending: the grid wants the reverse.
  CoreLogic::TaroCards::TaroDeck grid(collected.rbegin(), collected.rend());
  CoreLogic::TaroCards::TaroDeck slotted;
  for (const auto& entry : equipped) {
    EquipmentPlace place = EquipmentPlace::None;
    const bool placed = equipmentManager_ && entry.first.State &&
                        equipmentManager_->TryToGetEquipmentPlace(entry.first.State->UniqueID, place);
    const auto slots = Slots();
    // A card goes to a slot only if it has a state, the manager knows its place and a slot exists
    // for that place. Whether the slot is open is not asked, so a worn card in a locked slot still
    // appears there.
    const bool hasSlot = placed && std::any_of(slots.begin(), slots.end(), [place](const Slot* s) {
                           return s->EquipmentPlace() == place;
                         });
    if (hasSlot) {
      slotted.push_back(entry);
      continue;
    }
    // Shown among the collected cards, worn, so that it can still be taken off.
    if (entry.first.State && unslottedLogged_.insert(entry.first.State->UniqueID).second)
      TW::RH::CoreLogic::Debug::LogError("This card wasn't equipped in any slot");
    // Appended after the reversed collected cards, so such worn cards stand at the end of the
    // grid.
    grid.push_back(entry);
  }
  equippedCardsButtons_ = CreateCards(slotted, true);
  collectedCardsButtons_ = CreateCards(grid, false);
}

// Rebuilds the list of open slots in template order and shows each slot as locked or open. A slot
// of level 5 opens at progression level 5, as the comparison includes equality; a slot of type
// None never opens.
void TaroCardsDeckView::UpdateSlots() {
  unlockedSlots_.clear();
  const int32_t level = battleManager_ ? battleManager_->ProgressionLevel() : 0;
  for (Slot* slot : Slots()) {
    bool open = false;
    switch (slot->Type()) {
      case TaroCardSlotType::LevelBased:
        open = level >= slot->UnlockLevel();
        slot->ToggleLevel(open);
        break;
      case TaroCardSlotType::Subscription:
        open = subscriptionStateManager_ && subscriptionStateManager_->HasSubscription();
        slot->ToggleSubscription(open);
        break;
      case TaroCardSlotType::BattlePass:
        open = battlePassManager_ && battlePassManager_->HasBoughtBattlePass();
        slot->ToggleBattlePass(open);
        break;
      case TaroCardSlotType::None:
        break;
    }
    if (open) unlockedSlots_.push_back(slot);
  }
}

// Makes one button per card: a clone of the template in the grid for collected cards, or one
// placed by the matching slot for worn cards. Without a template it returns an empty list and adds
// no padding.
std::vector<TaroCardsDeckView::CardButton*> TaroCardsDeckView::CreateCards(
    const CoreLogic::TaroCards::TaroDeck& cards, bool equipped) {
  std::vector<CardButton*> created;
  Engine::Ui::Element* collected = ElementAt(Owner(), collectedContainer_);
  const Engine::Ui::Element* cardTemplate = ElementAt(Owner(), taroCardButtonTemplate_);
  if (cardTemplate == nullptr) return created;
  if (!equipped && collected != nullptr) {
    const int count = static_cast<int>(cards.size());
    // Yields 1 to 4 cells: 6 cards give 4 - 6 % 4 = 2, and 8 cards give 4 - 0 = 4, a full empty
    // row. They are added before the cards, which pushes the cards to the end of the grid.
    const int padding = CollectedCardsScrollColumnsCount - count % CollectedCardsScrollColumnsCount;
    for (int i = 0; i < padding; ++i) {
      Engine::Ui::Element& cell = collected->AddChild(fmt::format("empty{}", i));
      cell.SetSize(cardTemplate->Size());
      emptySlots_.push_back(&cell);
    }
  }
  const auto slots = Slots();
  for (const auto& [info, taro] : cards) {
    CardButton* button = nullptr;
    if (!equipped) {
      if (collected != nullptr) {
        Engine::Ui::Element& copy = collected->Adopt(cardTemplate->Clone());
        copy.SetActive(true);
        button = copy.Get<CardButton>();
      }
    } else {
      EquipmentPlace place = EquipmentPlace::None;
      // The state is read without a test here, which relies on RefreshCards passing only cards
      // that have one when equipped is true.
      if (equipmentManager_ && equipmentManager_->TryToGetEquipmentPlace(info.State->UniqueID, place)) {
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [place](const Slot* s) { return s->EquipmentPlace() == place; });
        if (slot != slots.end()) button = (*slot)->SetCard(*cardTemplate);
      }
    }
    if (button != nullptr && info.State) button->Owner().SetName(info.State->UniqueID);
    // A card whose button could not be made is logged and left out, so the returned list can be
    // shorter than the deck and its indexes need not match.
    if (button == nullptr) {
      TW::RH::CoreLogic::Debug::LogError("Failed to create card SceneNode for: " +
                                         (info.State ? info.State->ID : std::string()));
      continue;
    }
    button->Start();
    auto card = std::make_shared<Card>();
    card->Info = info;
    card->TaroInfo = taro;
    // A card whose rarity has no row, or no row after it, has nothing to become: it shows as one at the top.
    card->IsMaxed = (info.Data && info.Data->IsMaxRarity()) || !taro.UpgradeData || !taro.NextUpgradeData;
    const auto& upgrade = taro.UpgradeData;
    // Without an upgrade row the rareness comes from the definition's rarity, and without a
    // definition it is Common.
    const auto current = upgrade ? upgrade->Rareness
                                 : static_cast<TaroCardRareness>(
                                       info.Data ? info.Data->Rarity : CoreLogic::Equipment::Rarity::Common);
    // With no next row the card's next rareness is its present one, so the value is always set.
    card->NextRareness = taro.NextUpgradeData ? taro.NextUpgradeData->Rareness : current;

    Screen::Data::TaroCardViewSettings settings;
    settings.Rareness = current;
    if (resource_ && info.Data) resource_->TryGetSpriteById(info.Data->Icon(), settings.Icon);
    // Progress counts the cards gathered as upgrade parts against the number the row asks for: 2
    // parts with CardsToUpgrade of 3 give 2 and 3. Without a row the maximum and the cost are 0.
    settings.CurrentProgress = static_cast<float>(taro.UpgradeParts.size());
    settings.MaxProgress = upgrade ? static_cast<float>(upgrade->CardsToUpgrade) : 0.0f;
    settings.Cost = upgrade ? upgrade->Cost : 0;
    settings.IsSufficientCost =
        currencyManager_ &&
        currencyManager_->CanSpend(CoreLogic::Currency::CurrencyType::Soft, settings.Cost);
    settings.IsEquipped = info.State && info.State->IsEquiped;
    settings.IsMaxed = card->IsMaxed;
    button->SetupView(settings);
    // With no open place the card has nowhere to go.
    if (Screen::TaroCardInfoPanel* panel = button->InfoPanel())
      panel->SetEquipInteractable(!unlockedSlots_.empty());
    AttachActions(*button, card);
    // The same record is shared by this list and the button's actions, so CardOf and the actions
    // see the same data.
    cards_.emplace_back(button, card);
    created.push_back(button);
  }
  return created;
}

// The actions hold the card by shared pointer, so its data does not depend on the cards_ list. The
// button is held as a plain pointer, which is enough as the action belongs to that very button.
void TaroCardsDeckView::AttachActions(CardButton& button, const std::shared_ptr<const Card>& card) {
  button.SetupOnClickAction([this](CardButton& clicked) {
    // Closes the other cards' panels but leaves the clicked one alone, then shows the element that
    // closes them all.
    HideInfos(&clicked);
    if (Engine::Ui::Element* closeAll = ElementAt(Owner(), closeAllInfosButton_);
        closeAll && !closeAllInfosButton_.empty())
      closeAll->SetActive(true);
  });
  const CardButton* source = &button;
  button.SetupInfoWindowAction([this, source, card] { OpenInfoWindow(*source, *card); });
  button.SetupEquipAction([this, source, card] { Equip(*card, source->View()); });
  button.SetupUnequipAction([this, card] { Unequip(*card); });
  button.SetupUpgradeAction([this, card] { Upgrade(*card); });
}

// Passing null closes every panel and also hides the close-all element; passing a button spares
// its panel and leaves that element as it is.
void TaroCardsDeckView::HideInfos(const CardButton* except) {
  for (const std::vector<CardButton*>* list : {&collectedCardsButtons_, &equippedCardsButtons_})
    for (CardButton* button : *list)
      if (button != except) button->HideInfo();
  if (except == nullptr)
    if (Engine::Ui::Element* closeAll = ElementAt(Owner(), closeAllInfosButton_);
        closeAll && !closeAllInfosButton_.empty())
      closeAll->SetActive(false);
}

// Does nothing when no slot is open. Otherwise a free open slot is filled directly, and only when
// all are taken does the player have to choose one.
void TaroCardsDeckView::Equip(const Card& card, const TaroCardView* picture) {
  if (!equipmentManager_ || !card.Info.State || unlockedSlots_.empty()) return;
  const auto freeSlot = std::find_if(unlockedSlots_.begin(), unlockedSlots_.end(), [this](const Slot* slot) {
    return equipmentManager_->GetEquipmentState(slot->EquipmentPlace()) == nullptr;
  });
  if (freeSlot != unlockedSlots_.end()) {
    equipmentManager_->Equip(card.Info, (*freeSlot)->EquipmentPlace());
    if (eventManager_)
      eventManager_->PushEvent(CoreLogic::ResistSystem::TaroCardEquippedEvent{card.Info.State->ID});
    return;
  }
  // Ends an earlier replacement first, so that its slot subscriptions are disposed of before new
  // ones are added and one pick is not handled twice.
  CancelReplacement();
  replacing_ = card;
  if (Screen::TaroCardReplacementView* replacement = ReplacementView())
    if (picture != nullptr) replacement->Create(*picture);
  ToggleReplacementView(true);
  for (Slot* slot : unlockedSlots_) {
    slot->ToggleReplaceButton(true);
    // Only open slots are subscribed, so a card can't be swapped into a locked one.
    slotPicks_.push_back(slot->OnClicked.Subscribe([this](Slot* const& picked) { OnSlotPicked(*picked); }));
  }
}

// Swaps the waiting card into the picked slot. A pick that comes after the replacement has ended
// is ignored, as no card is waiting.
void TaroCardsDeckView::OnSlotPicked(Slot& slot) {
  if (!replacing_ || !equipmentManager_) return;
  // Copied because CancelReplacement resets replacing_, and the card is still needed for Equip and
  // the event.
  const Card card = *replacing_;
  const EquipmentPlace place = slot.EquipmentPlace();
  CancelReplacement();
  // The old card is taken off and its button removed before the new one is put on, so the place is
  // empty when Equip is called.
  equipmentManager_->Unequip(place);
  slot.Clear();
  equipmentManager_->Equip(card.Info, place);
  if (eventManager_ && card.Info.State)
    eventManager_->PushEvent(CoreLogic::ResistSystem::TaroCardEquippedEvent{card.Info.State->ID});
}

// Can be called with no replacement under way, as Hide does. The pending card is reset last
// because it decides whether the view has to be switched back to the deck.
void TaroCardsDeckView::CancelReplacement() {
  // Disposing a pick's subscription may happen inside that very pick: move them out first.
  auto picks = std::move(slotPicks_);
  slotPicks_.clear();
  for (Engine::Ui::Subscription& pick : picks) pick.Dispose();
  for (Slot* slot : unlockedSlots_) slot->ToggleReplaceButton(false);
  if (Screen::TaroCardReplacementView* replacement = ReplacementView()) replacement->ResetCard();
  if (replacing_) ToggleReplacementView(false);
  replacing_.reset();
}

void TaroCardsDeckView::Unequip(const Card& card) {
  // The rebuild that the change asks for replaces this card's button.
  if (equipmentManager_ && card.Info.State) equipmentManager_->Unequip(card.Info.State->UniqueID);
}

// Only sends the request, with the gathered parts, the upgrade row and the target rareness; a card
// without an upgrade row sends nothing. Neither cost nor progress is tested here.
void TaroCardsDeckView::Upgrade(const Card& card) {
  if (!eventManager_ || !card.TaroInfo.UpgradeData) return;
  eventManager_->PushEvent(CoreLogic::ResistSystem::TaroCardEnhancementRequestedEvent{
      card.Info, card.TaroInfo.UpgradeParts, *card.TaroInfo.UpgradeData, card.NextRareness});
}

// Opens a fresh clone of the window template for one card. All that it needs is checked before
// cloning, so a missing template, picture, root, definition or manager leaves the screen
// unchanged.
void TaroCardsDeckView::OpenInfoWindow(const CardButton& button, const Card& card) {
  const TaroCardView* view = button.View();
  Engine::Ui::Element* root = ElementAt(Owner(), root_);
  if (infoWindowTemplate_ == nullptr || view == nullptr || root == nullptr || !card.Info.Data ||
      !abilitiesManager_ || !itemsManager_)
    return;
  // Without a localization manager the key itself is shown as the text.
  const auto translate = [this](const std::string& key) {
    return localization_ ? localization_->GetTranslation(key) : key;
  };
  const TaroBuffPercentages buff =
      GetBuffPercentageInfo(card.Info, card.NextRareness, *abilitiesManager_, *itemsManager_);
  Screen::Data::TaroCardInfoViewSettings settings;
  settings.Name = translate(card.Info.Data->Name());
  settings.Description = translate(card.Info.Data->Description());
  // The buff's text has its own key, made from the name's key: a name key "moon" gives
  // "moon_info".
  settings.BuffName = translate(card.Info.Data->Name() + "_info");
  settings.Cost = card.TaroInfo.UpgradeData ? card.TaroInfo.UpgradeData->Cost : 0;
  settings.BasePercent = buff.Current;
  settings.BuffedPercent = buff.Next;
  settings.IsEquipped = card.Info.State && card.Info.State->IsEquiped;
  settings.CanBeUpgraded = card.TaroInfo.CanBeUpgraded;
  settings.IsMaxed = card.IsMaxed;

  Engine::Ui::Element& copy = root->Adopt(infoWindowTemplate_->Owner().Clone());
  copy.SetName("taroCardInfoWindow");
  auto* window = copy.Get<TaroCardInfoWindow>();
  // The clone is already attached to the root, so it has to be destroyed when it turns out not to
  // carry the window widget.
  if (window == nullptr) {
    copy.Destroy();
    return;
  }
  // The pointer and its life token are stored as a pair. Opening another window overwrites both,
  // so only the latest one can be found again.
  infoWindow_ = &copy;
  infoWindowLife_ = copy.LifeToken();
  window->SetupView(*view, settings);
  window->SetEquipInteractable(!unlockedSlots_.empty());
  // The window gets its own copy of the card, so its actions stay valid after a refresh has
  // destroyed the button it was opened from.
  auto shared = std::make_shared<const Card>(card);
  // The window's own picture is passed on, so a replacement started here does not depend on the
  // deck button.
  window->SetupEquipAction([this, shared, window] { Equip(*shared, window->CurrentCard()); });
  window->SetupUnequipAction([this, shared] { Unequip(*shared); });
  window->SetupEnhanceAction([this, shared] { Upgrade(*shared); });
  window->ShowRequest();
}

// Takes the worn cards off the slots of one premium kind when it is not paid for: battlePass
// chooses between battle pass and subscription slots. With (true, false) a card in a battle pass
// slot is unequipped, while level and subscription slots keep theirs.
void TaroCardsDeckView::ReleasePremiumSlots(bool battlePass, bool paid) {
  if (paid || !equipmentManager_) return;
  for (Slot* slot : Slots()) {
    if (battlePass ? !slot->IsBattlePass() : !slot->IsSubscription()) continue;
    if (equipmentManager_->GetEquipmentState(slot->EquipmentPlace()) != nullptr)
      equipmentManager_->Unequip(slot->EquipmentPlace());
  }
}

void TaroCardsDeckView::RefreshBattlePassSlots() {
  Start();
  // A missing battle pass manager counts as not bought, in the same way as in UpdateSlots.
  ReleasePremiumSlots(true, battlePassManager_ && battlePassManager_->HasBoughtBattlePass());
}

void TaroCardsDeckView::RefreshSubscriptionSlots() {
  Start();
  ReleasePremiumSlots(false, subscriptionStateManager_ && subscriptionStateManager_->HasSubscription());
}

}  // namespace TW::RH::ScenicLogic::TaroCards
