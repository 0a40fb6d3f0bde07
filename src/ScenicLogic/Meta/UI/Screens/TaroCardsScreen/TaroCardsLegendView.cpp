/*
 * Shows example cards on the pages of a carousel and opens an information window for the card
 * whose button is clicked. Start does the one-time setup and is reached from Tick, FillCards and
 * Show, whichever comes first. FillCards pairs the deck with the authored pages and listens to
 * their buttons, and a click leads to OpenInfo, which clones the window template. Hide drops those
 * card listeners and Show does not bring them back, so a host has to call FillCards again after a
 * Hide for the cards to be clickable.
 */
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLegendView.h"

#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/Data/TaroCardViewSettings.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void TaroCardsLegendView::Tick(float) {
  Start();
}

// Called back through the injector in Start. OpenInfo tests each manager before use, so a null one
// is tolerated there.
void TaroCardsLegendView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  itemsManager_ = provider.GetService<CoreLogic::Items::ItemsManager>();
  abilitiesManager_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
}

void TaroCardsLegendView::Start() {
  if (started_) return;
  // Set before the work below, so a nested call to Start returns at once and nothing is subscribed
  // twice.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  // OnPageChanged runs only when the selection changes, so the arrow for the first page has to be
  // hidden here.
  if (Engine::Ui::Element* previous = btnPrevious_.empty() ? nullptr : ElementAt(Owner(), btnPrevious_))
    previous->SetActive(false);
  if (Common::UI::StablePositionScrollView* scroll = ScrollView()) {
    scroll->Initialize();
    scroll->UpdateViews();
    subscriptions_.Add(scroll->ChangeSelectItem().Subscribe([this] { OnPageChanged(); }));
  }
  // An empty path or one that yields no button is skipped, which makes each of these buttons
  // optional in the template.
  const auto listen = [this](const std::string& path, std::function<void()> handler) {
    if (auto* button = path.empty() ? nullptr : WidgetAt<Engine::Ui::Button>(Owner(), path))
      subscriptions_.Add(button->OnClick().Subscribe(std::move(handler)));
  };
  listen(closeButton_, [this] { Hide(); });
  listen(btnPrevious_, [this] {
    if (Common::UI::StablePositionScrollView* scroll = ScrollView()) scroll->SelectNextChild(-1);
  });
  listen(btnNext_, [this] {
    if (Common::UI::StablePositionScrollView* scroll = ScrollView()) scroll->SelectNextChild(1);
  });
}

Common::UI::StablePositionScrollView* TaroCardsLegendView::ScrollView() const {
  return stableScrollView_.empty()
             ? nullptr
             : WidgetAt<Common::UI::StablePositionScrollView>(Owner(), stableScrollView_);
}

TaroCards::TaroCardView* TaroCardsLegendView::PageView(size_t index) const {
  if (index >= taroCardViews_.size()) return nullptr;
  return WidgetAt<TaroCards::TaroCardView>(Owner(), taroCardViews_[index].CardView());
}

// The window can be destroyed without this view being told, so the life token is tested before the
// raw pointer is followed. Swapping the two checks would read a dead element.
TaroCards::TaroCardInfoWindow* TaroCardsLegendView::OpenInfoWindow() const {
  return infoWindow_ != nullptr && !infoWindowLife_.expired() && !infoWindow_->IsDestroyed()
             ? infoWindow_->Get<TaroCards::TaroCardInfoWindow>()
             : nullptr;
}

void TaroCardsLegendView::OnPageChanged() {
  const Common::UI::StablePositionScrollView* scroll = ScrollView();
  if (scroll == nullptr) return;
  // With 5 pages, Select 0 hides the previous arrow and Select 4 hides the next one, as 4 + 1
  // equals ChildCount.
  if (Engine::Ui::Element* previous = btnPrevious_.empty() ? nullptr : ElementAt(Owner(), btnPrevious_))
    previous->SetActive(scroll->Select != 0);
  if (Engine::Ui::Element* next = btnNext_.empty() ? nullptr : ElementAt(Owner(), btnNext_))
    next->SetActive(scroll->Select + 1 != scroll->ChildCount);
}

// Card i goes to page i and the shorter list decides the end: 8 cards on 5 pages fill 5, while 3
// cards leave the last two pages untouched. A skipped card does not shift the ones after it.
void TaroCardsLegendView::FillCards(GameResources::AtlasSpritesResource* icons,
                                    const CoreLogic::TaroCards::TaroDeck& cards) {
  Start();
  // Refilling without this would leave the old handlers in place, and one click would open a
  // window for each fill.
  RemoveInfoListeners();
  for (size_t i = 0; i < cards.size() && i < taroCardViews_.size(); ++i) {
    const auto& entry = cards[i];
    TaroCards::TaroCardView* view = PageView(i);
    if (view == nullptr || !entry.first.Data) continue;
    std::string sprite;
    if (icons != nullptr) icons->TryGetSpriteById(entry.first.Data->Icon(), sprite);
    view->SetIcon(sprite);
    // Rareness comes from the upgrade data when there is some, else from the card's base rarity.
    // OpenInfo chooses in the same way, so change both together to keep page and window in
    // agreement.
    view->SetRareness(entry.second.UpgradeData
                          ? entry.second.UpgradeData->Rareness
                          : static_cast<TaroCards::TaroCardRareness>(entry.first.Data->Rarity));
    view->ToggleProgressText(false);
    // The entry is captured by value because the deck is only borrowed for this call. The view is
    // captured as a pointer and must outlive the listener.
    if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), taroCardViews_[i].OpenInfoButton()))
      infoListeners_.push_back(button->OnClick().Subscribe([this, entry, view] { OpenInfo(entry, *view); }));
  }
}

void TaroCardsLegendView::OpenInfo(const CoreLogic::TaroCards::TaroDeck::value_type& entry,
                                   const TaroCards::TaroCardView& view) {
  // An empty root path puts the window directly under this widget's own element.
  Engine::Ui::Element* root = root_.empty() ? &Owner() : ElementAt(Owner(), root_);
  const auto& [card, taro] = entry;
  if (infoWindowTemplate_ == nullptr || root == nullptr || !card.Data || !abilitiesManager_ || !itemsManager_)
    return;
  // Without a localization manager the key itself is shown, so the window can still open.
  const auto translate = [this](const std::string& key) {
    return localizationManager_ ? localizationManager_->GetTranslation(key) : key;
  };
  const auto current = taro.UpgradeData ? taro.UpgradeData->Rareness
                                        : static_cast<TaroCards::TaroCardRareness>(card.Data->Rarity);
  // The card's own rareness as the next one: both percentages are its buff now.
  const TaroCards::TaroBuffPercentages buff =
      TaroCards::GetBuffPercentageInfo(card, current, *abilitiesManager_, *itemsManager_);
  Data::TaroCardInfoViewSettings settings;
  settings.Name = translate(card.Data->Name());
  settings.Description = translate(card.Data->Description());
  settings.BuffName = translate(card.Data->Name() + "_info");
  settings.Cost = taro.UpgradeData ? taro.UpgradeData->Cost : 0;
  settings.BasePercent = buff.Current;
  settings.BuffedPercent = buff.Next;
  settings.IsMaxed = true;

  // Each opening adopts a fresh clone, so the template stays unchanged. A clone without the window
  // widget is destroyed again below.
  Engine::Ui::Element& copy = root->Adopt(infoWindowTemplate_->Owner().Clone());
  copy.SetName("taroCardInfoWindow");
  auto* window = copy.Get<TaroCards::TaroCardInfoWindow>();
  if (window == nullptr) {
    copy.Destroy();
    return;
  }
  // Only the latest window is remembered; opening another replaces both the pointer and its token.
  infoWindow_ = &copy;
  infoWindowLife_ = copy.LifeToken();
  window->SetupView(view, settings);
  window->ToggleButtons(false);
  window->ShowRequest();
}

void TaroCardsLegendView::Show() {
  Start();
  Owner().SetActive(true);
}

void TaroCardsLegendView::Hide() {
  Owner().SetActive(false);
  RemoveInfoListeners();
}

// These listeners belong to one fill of the cards. The close and arrow listeners live in
// subscriptions_ and are not touched, so they keep working after a Hide.
void TaroCardsLegendView::RemoveInfoListeners() {
  for (Engine::Ui::Subscription& listener : infoListeners_) listener.Dispose();
  infoListeners_.clear();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
