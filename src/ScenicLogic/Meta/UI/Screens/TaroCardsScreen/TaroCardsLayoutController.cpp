/*
 * Joins the deck, its button, its legend and the managers. Inject must run first: it fetches the
 * services, hands the shared window template and icons to the views, and subscribes to events and
 * clicks. After that, card data flows from the cards manager into the deck through RefreshCards,
 * whether the deck is being opened or the equipment has changed. Changes made while the deck is
 * open are gathered by a pending flag into one rebuild.
 */
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLegendView.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

using ScenicLogic::Common::UI::WidgetAt;

TaroCardsLayoutController::~TaroCardsLayoutController() {
  // Cancels a rebuild still waiting for the end of the frame, which would otherwise resume on a
  // destroyed object.
  lifetime_->Cancel();
  if (eventManager_) {
    eventManager_->UnSubscribeFrom<&TaroCardsLayoutController::BattlePassFinishedEvent_Handle>(this);
    eventManager_->UnSubscribeFrom<&TaroCardsLayoutController::TaroCardEnhancementRequestedEvent_Handle>(
        this);
  }
}

TaroCardsButton* TaroCardsLayoutController::Button() const {
  return WidgetAt<TaroCardsButton>(Owner(), taroCardsButton_);
}

TaroCards::TaroCardsDeckView* TaroCardsLayoutController::Deck() const {
  return WidgetAt<TaroCards::TaroCardsDeckView>(Owner(), taroCardsView_);
}

TaroCardsLegendView* TaroCardsLayoutController::Legend() const {
  return WidgetAt<TaroCardsLegendView>(Owner(), legendView_);
}

void TaroCardsLayoutController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  taroCardsManager_ = provider.GetService<CoreLogic::TaroCards::TaroCardsManager>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

void TaroCardsLayoutController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> resources) {
  resources_ = std::move(resources);
  // Comes before the wiring below, which needs the event and equipment managers.
  Injection::ScenicInjector::Inject(*this);
  const auto* window = WidgetAt<TaroCards::TaroCardInfoWindow>(Owner(), taroCardInfoWindow_);
  if (TaroCardsLegendView* legend = Legend()) legend->SetupTaroCardInfoWindow(window);
  if (TaroCards::TaroCardsDeckView* deck = Deck()) {
    deck->SetupTaroCardInfoWindow(window);
    deck->SetSpriteResources(resources_);
    deck->SetupInfoButtonClickAction([this] { OnInfoButtonClicked(); });
  }
  if (eventManager_) {
    // The check keeps a repeated Inject from subscribing the same handler twice, which would
    // handle one event two times.
    if (!eventManager_->IsSubscribed<&TaroCardsLayoutController::BattlePassFinishedEvent_Handle>(this))
      eventManager_->SubscribeTo<&TaroCardsLayoutController::BattlePassFinishedEvent_Handle>(this);
    if (!eventManager_->IsSubscribed<&TaroCardsLayoutController::TaroCardEnhancementRequestedEvent_Handle>(
            this))
      eventManager_->SubscribeTo<&TaroCardsLayoutController::TaroCardEnhancementRequestedEvent_Handle>(this);
  }
  if (equipmentManager_) itemChanged_ = equipmentManager_->ItemChanged().Connect([this] { OnItemChanged(); });
  if (TaroCardsButton* button = Button())
    buttonClicked_ = button->OnClicked.Subscribe([this] { RefreshAndShowCards(); });
}

void TaroCardsLayoutController::SetupTaroCardButton() {
  if (TaroCardsButton* button = Button()) button->Setup();
}

void TaroCardsLayoutController::RefreshCards() {
  TaroCards::TaroCardsDeckView* deck = Deck();
  if (deck == nullptr || !taroCardsManager_) return;
  deck->RefreshCards(taroCardsManager_->GetCardsDict(true), taroCardsManager_->GetCardsDict(false));
}

void TaroCardsLayoutController::RefreshAndShowCards() {
  // The deck is filled before it is shown, so it does not open with old cards.
  RefreshCards();
  if (TaroCards::TaroCardsDeckView* deck = Deck())
    deck->Show([this] {
      // Runs when the deck closes. The new marks are cleared before the button is set up, because
      // the badge reads them: in the other order it would stay lit for cards already seen.
      if (taroCardsManager_) taroCardsManager_->ToggleCardsNewState(false);
      SetupTaroCardButton();
    });
}

void TaroCardsLayoutController::TaroCardEnhancementRequestedEvent_Handle(
    const CoreLogic::ResistSystem::TaroCardEnhancementRequestedEvent& event) {
  // Only passes the request on; the deck is not refreshed here but follows through ItemChanged.
  if (equipmentManager_)
    equipmentManager_->UpgradeTaroCard(event.CardInfo, event.CommonCardsList, event.UpgradeData,
                                       event.NextRareness);
}

void TaroCardsLayoutController::BattlePassFinishedEvent_Handle(
    const CoreLogic::BattlePass::Events::BattlePassFinishedEvent&) {
  TaroCards::TaroCardsDeckView* deck = Deck();
  if (deck == nullptr) return;
  // Done even when the deck is closed, since the places of the pass have to be updated either way;
  // the full rebuild is needed only while it is showing.
  deck->RefreshBattlePassSlots();
  if (deck->IsShowing()) OnItemChanged();
}

void TaroCardsLayoutController::OnItemChanged() {
  const TaroCards::TaroCardsDeckView* deck = Deck();
  // A closed deck needs no rebuild, as opening it refreshes the cards. If one action raises three
  // changes, the first schedules the rebuild and the other two return here.
  if (deck == nullptr || !deck->RootActive() || refreshPending_) return;
  // Without a scheduler nothing can be put off, so each change rebuilds the deck immediately.
  if (!scheduler_) {
    RefreshCards();
    return;
  }
  // Set before the task starts: if the task ran straight through, setting it afterwards would
  // leave it true and block every later rebuild.
  refreshPending_ = true;
  Engine::Tasks::Forget(RefreshAtEndOfFrame());
}

Engine::Tasks::Task<> TaroCardsLayoutController::RefreshAtEndOfFrame() {
  // However many changes an action makes (take off, clear, put on), the deck is rebuilt once, after the
  // action has returned and before the frame's destroyed objects are freed.
  co_await scheduler_->EndOfFrame(lifetime_->Token());
  // Cleared before the rebuild, so a change raised during it can schedule another.
  refreshPending_ = false;
  const TaroCards::TaroCardsDeckView* deck = Deck();
  // Checked again because the deck may have closed while the task was waiting.
  if (deck != nullptr && deck->RootActive()) RefreshCards();
}

void TaroCardsLayoutController::OnInfoButtonClicked() {
  TaroCardsLegendView* legend = Legend();
  if (legend == nullptr || !taroCardsManager_) return;
  // The legend names the card ids it wants and the manager supplies their data. It is filled on
  // each opening, before it is shown.
  legend->FillCards(resources_.get(), taroCardsManager_->GetCardsDataByIds(legend->TaroLegendCardsIds()));
  legend->Show();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
