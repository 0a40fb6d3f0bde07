/*
 * Builds the hub page from its template and drives it while it is up: window buttons, screen
 * switching, upper panel, chapter row and the start of a stage. OnAwake creates the page from the
 * injected services, Start initialises the screens and subscribes to the bus, Update redraws the
 * counters on a timer, and OnDestroy undoes the subscriptions before it destroys the page. Screen
 * requests and window events meet in `lastAsked_` and `detour_`, which let a window return after a
 * visit to another screen. Page elements are looked up by path on use, guarded by the page's life
 * token.
 */
#include "ScenicLogic/Meta/Hub/HubController.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/ChapterBannerViewController.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ScreenRequestController.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"
#include "ScenicLogic/Meta/UI/AddItemsController.h"
#include "ScenicLogic/Meta/UpperPanel/AddCurrencyController.h"
#include "ScenicLogic/Meta/UpperPanel/AddEnergyController.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"

namespace TW::RH::ScenicLogic::Meta::Hub {

namespace {

// Loading the chapter unloads the hub with this component: the load holds what it needs itself.
// The scheduler is held by reference: it outlives every wait it runs, and a frame holding it would keep
// it, and with it every suspended task, alive after the game ends.
Engine::Tasks::Task<void> LoadStageBehindTheLoader(std::shared_ptr<SceneManagement::GameSceneManager> scenes,
                                                   std::shared_ptr<CoreLogic::Events::EventManager> bus,
                                                   Engine::Tasks::TaskScheduler& scheduler) {
  try {
    co_await scenes->LoadCoreAsync();
  } catch (const Engine::Tasks::TaskCanceled&) {
    // Cancellation is caught apart from other errors, so it passes on to the task system and is
    // not logged as a failed load.
    throw;
  } catch (const std::exception& error) {
    // The loading screen already shows the failure and stays up.
    CoreLogic::Debug::LogError(std::string("The stage cannot be loaded: ") + error.what());
    co_return;
  }
  bus->PushEvent(SceneManagement::SceneUpdateLoadingProgressEvent(100));
  // Full progress stays on screen for a moment; real time keeps the wait independent of the game's
  // time scale.
  co_await scheduler.Delay(HubController::kHideLoaderDelaySeconds, Engine::Tasks::TimeKind::Real);
  bus->PushEvent(SceneManagement::SceneHideLoaderEvent{});
  // The counterpart of the block that LoadStage pushes before the loader appears.
  bus->PushEvent(UnblockEventSystemEvent{});
}

// Callers may keep the address of the returned preset, as the window buttons do in their click
// handlers, so it must outlive them. Main leaves the switch and shares the final return with
// values the enum does not name.
const IMetaScreenData& DefaultPreset(ScreenType screen) {
  switch (screen) {
    case ScreenType::Shop:
      return ShopMetaScreenData::Default();
    case ScreenType::Inventory:
      return InventoryMetaScreenData::Default();
    case ScreenType::Talents:
      return TalentsMetaScreenData::Default();
    case ScreenType::Dummy:
      return DummyMetaScreenData::Default();
    case ScreenType::Main:
      break;
  }
  return MainMetaScreenData::Default();
}

// The request that opens a built window from the hub; none for a window the hub does not open itself
// (the screen request opens the shop, with its unlocked sections, the inventory and the talents; the
// achievements cell's own controller opens its window).
std::shared_ptr<Battle::Types::IWindowData> HubWindowData(std::string_view window) {
  if (window == Battle::Types::SettingsWindowData::kWindowName)
    return Battle::Types::SettingsWindowData::Default();
  // The bar's other windows, each as the bar's rule maps it to its slot.
  if (window == Battle::Types::DailyQuestsWindowData::kWindowName)
    return std::make_shared<Battle::Types::DailyQuestsWindowData>();
  if (window == Battle::Types::BattlePassWindowData::kWindowName)
    return std::make_shared<Battle::Types::BattlePassWindowData>();
  return nullptr;
}

// The first widget of type T at or below `element`.
template <class T>
T* WidgetIn(Engine::Ui::Element* element) {
  // Searches depth first: the element itself, then each child's whole subtree in order. A null
  // element is accepted, so the result of a Find can be passed straight in.
  if (element == nullptr) return nullptr;
  if (auto* found = element->Get<T>()) return found;
  for (const auto& child : element->Children())
    if (auto* found = WidgetIn<T>(child.get())) return found;
  return nullptr;
}

std::string MinutesSeconds(int64_t milliseconds) {
  // Rounds up to whole seconds, so 00:00 appears only when the time is really up: 1 ms gives 00:01
  // and 61001 ms gives 62 s, shown as 01:02. Negative input is held at zero. Minutes do not roll
  // over into hours, so an hour reads 60:00.
  const int64_t seconds = std::max<int64_t>(0, (milliseconds + 999) / 1000);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

// Only stores the services; the methods that use them check for the ones that may be absent.
void HubController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  widgets_ = provider.GetService<Engine::Ui::WidgetRegistry>();
  resources_ = provider.GetService<Engine::Resources>();
  components_ = provider.GetService<Engine::ComponentRegistry>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  sceneManager_ = provider.GetService<SceneManagement::GameSceneManager>();
  chapters_ = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  battlePass_ = provider.GetService<CoreLogic::BattlePass::BattlePassManager>();
  energy_ = provider.GetService<CoreLogic::Energy::EnergyManager>();
  account_ = provider.GetService<CoreLogic::Account::AccountManager>();
  currency_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  inventory_ = provider.GetService<CoreLogic::Inventory::InventoryManager>();
  equipment_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  talents_ = provider.GetService<CoreLogic::Talents::TalentManager>();
  shop_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void HubController::OnAwake() {
  // Without the UI system, the resources or a window name no page is built, and Page then returns
  // null to the methods that ask for it.
  if (!ui_ || !resources_ || window_.empty()) return;
  // With no shared registry, the hub makes one of its own from the known widget types.
  if (!widgets_) widgets_ = std::make_shared<Engine::Ui::WidgetRegistry>(WidgetTypes());
  page_ = &ui_->AddRoot(Engine::Ui::LoadWindowTemplate(*resources_, window_, *widgets_));
  // `page_` is a plain pointer to an element that the UI system holds; the token tells later
  // whether it still exists.
  pageLife_ = page_->LifeToken();
  if (Engine::Ui::Element* play = page_->Find("Play"))
    if (auto* button = play->Get<Engine::Ui::Button>())
      playClick_ = button->OnClick().Subscribe([this] { Play(); });
  SetupWindowButtons(*page_, window_);
  // The offer takes the counter by reference and is only made when there is an energy manager to
  // buy from.
  if (Engine::Ui::Element* counter = page_->Find("UpperPanel/Energy"); counter != nullptr && energy_)
    energyOffer_ = std::make_unique<EnergyOffer>(*counter, energy_, bus_, localization_);
  Refresh();
}

// Walks the page's tree once and sets up each element that carries a HubWindowButton. `path` is
// built up from the element names on the way down and is used to record the locked ones.
void HubController::SetupWindowButtons(Engine::Ui::Element& element, const std::string& path) {
  if (const auto* windowButton = element.Get<HubWindowButton>()) {
    // The main screen counts as built without a check, since it is this page itself; other buttons
    // depend on whether their window can be built.
    const bool built =
        windowButton->Screen() == ScreenType::Main ||
        (components_ && HubWindowButton::IsWindowBuilt(*resources_, *components_, windowButton->Window()));
    if (Engine::Ui::Element* lock = element.Find(HubWindowButton::kLockChild)) lock->SetActive(!built);
    if (auto* group = element.Get<Engine::Ui::CanvasGroup>(); group != nullptr && !built) {
      group->SetAlpha(HubWindowButton::kLockedAlpha);
      group->SetInteractable(false);
      // Pointer input is turned off together with the fade, so a locked element does not react to
      // touches or hold them back from what lies behind.
      group->SetBlocksPointer(false);
    }
    auto* button = element.Get<Engine::Ui::Button>();
    if (button != nullptr) button->SetInteractable(built);
    // A bar cell raises its screen request itself, and only while the bar lets the player choose.
    auto* cell = element.Get<ScrollPanel::ScrollPanelButton>();
    // The slot's request opens a window of its own for the shop, the inventory and the talents: a cell
    // standing for another window must not open that one beside its own.
    bool requestOpensWindow = false;
    if (cell != nullptr) {
      cell->SetLocked(!built);
      // Finds out which window, if any, the cell's own screen request would open. If it is the
      // cell's window, the request alone does the work and the click handler below stops early. If
      // it is a different window, the request is switched off and the handler opens the right one.
      // If the request opens no window, it stays on and the handler adds the cell's window when
      // HubWindowData knows it.
      const auto opened = ScreenRequestController::WindowDataFor(cell->GenerateScreenData(), {});
      requestOpensWindow = opened != nullptr && opened->WindowName() == windowButton->Window();
      cell->SetRaisesScreenRequest(opened == nullptr || requestOpensWindow);
    }
    if (!built) {
      // A locked button gets no click handler at all, only an entry in the list that LockedButtons
      // returns.
      lockedButtons_.push_back(path);
    } else if (button != nullptr && bus_) {
      // A plain button must push the screen request itself; for a bar cell the preset stays null,
      // because the cell raises its own and the screen would otherwise be asked for twice.
      const IMetaScreenData* preset = cell != nullptr ? nullptr : &DefaultPreset(windowButton->Screen());
      // The handler copies what it needs and does not capture the controller. `cell` is a plain
      // pointer into the page.
      windowButtonClicks_.push_back(button->OnClick().Subscribe(
          [bus = bus_, preset, cell, requestOpensWindow, window = windowButton->Window()] {
            if (cell != nullptr && !cell->MayInteractWithUser()) return;
            // The screen request goes out before the window: handling it hides the active window,
            // which would otherwise be the one just opened.
            if (preset != nullptr) bus->PushEvent(Meta_ScreenRequestedEvent{preset});
            if (requestOpensWindow) return;
            if (auto data = HubWindowData(window))
              bus->PushEvent(Battle::BattleShowWindowEvent(std::move(data)));
          }));
    }
  }
  // Children are visited for locked elements and for ones without a HubWindowButton too, so nested
  // buttons are found at any depth.
  for (const auto& child : element.Children()) SetupWindowButtons(*child, path + "/" + child->Name());
}

std::vector<std::string> HubController::LockedButtons() const {
  return lockedButtons_;
}

// Brings the hub to its first state: the screens are initialised and disabled, main is enabled,
// the panel and the bar are started, and only then do bus events reach this component.
void HubController::Start() {
  GetGameObject().GetComponents(pages_);
  for (MetaScreen* page : pages_) {
    page->Init();
    page->DisableOnStart();
  }
  if (MetaScreen* main = PageOf(ScreenType::Main)) {
    // Runs after the loop, so that no later DisableOnStart can switch the main screen off again.
    main->Enable(MainMetaScreenData::Default());
    main->MakeSelected();
  }
  StartUpperPanel();
  if (ScrollPanel::ScrollPanelController* bar = BottomBar()) {
    if (auto* cell = WidgetIn<ScrollPanel::InventoryButton>(Page()->Find(kBottomBar)))
      cell->InjectBadge(inventory_, equipment_, currency_);
    if (auto* cell = WidgetIn<ScrollPanel::TalentsButton>(Page()->Find(kBottomBar)))
      cell->InjectBadge(talents_, account_, currency_);
    // The count is handed over as a function, so the cell can ask for the current number; the
    // lambda holds the shop manager itself.
    if (auto* cell = WidgetIn<ScrollPanel::ShopButton>(Page()->Find(kBottomBar)); cell != nullptr && shop_)
      cell->SetPackCount([shop = shop_] { return shop->TotalPackAvailableForPurchase(); });
    bar->Start(bus_);
    ShowBottomBarOnMain();
  }
  if (bus_) {
    bus_->SubscribeTo<&HubController::OnScreenRequested>(this);
    bus_->SubscribeTo<&HubController::OnCloseAllWindows>(this);
    bus_->SubscribeTo<&HubController::OnShowWindow>(this);
    bus_->SubscribeTo<&HubController::OnSeasonLeftovers>(this);
    // OnDestroy relies on this flag, since the bus may be absent or Start may not have run.
    subscribed_ = true;
  }
  // Asks once directly, because a season may have finished before the hub was there to hear the
  // event. Later ones arrive through OnSeasonLeftovers.
  CollectSeasonLeftovers();
}

void HubController::OnSeasonLeftovers(
    const CoreLogic::BattlePass::Events::BattlePassHasRewardsFromFinishedEvent&) {
  CollectSeasonLeftovers();
}

void HubController::CollectSeasonLeftovers() {
  if (!battlePass_ || !bus_) return;
  std::shared_ptr<CoreLogic::Rewards::RewardItems> items;
  // With nothing to hand over no popup is pushed, so the start and the event can both call this
  // freely.
  if (!battlePass_->TryTakeFinishedBattlePassReward(items)) return;
  CoreLogic::Rewards::RewardPopupEvent popup;
  popup.Items = std::move(items);
  popup.LocalizationKey = std::string(kSeasonLeftoversTitle);
  bus_->PushEvent(std::move(popup));
}

// Joins the flying currency icons in the page with the counters on this game object, matched by
// currency type, and then follows the energy manager's signals.
void HubController::StartUpperPanel() {
  Engine::Ui::Element* page = Page();
  if (page == nullptr) return;
  std::vector<ScenicLogic::UI::Currency::CurrencyPanel*> counters;
  GetGameObject().GetComponents(counters);
  // An explicit stack takes the place of recursion. The visiting order does not matter, because
  // each element is handled on its own.
  std::vector<Engine::Ui::Element*> pending{page};
  while (!pending.empty()) {
    Engine::Ui::Element* element = pending.back();
    pending.pop_back();
    if (auto* flights = element->Get<UpperPanel::AddCurrencyController>()) {
      flights->Start(bus_);
      for (ScenicLogic::UI::Currency::CurrencyPanel* counter : counters)
        if (counter->currencyType == flights->currencyType)
          flights->SetCurrencyPanel(std::dynamic_pointer_cast<ScenicLogic::UI::Currency::CurrencyPanel>(
              counter->shared_from_this()));
    }
    for (const auto& child : element->Children()) pending.push_back(child.get());
  }
  // Stops only the energy part; the currency counters above are already connected.
  if (!energy_) return;
  // These handlers capture `this`, so their connections are kept in fields and dropped in
  // OnDestroy.
  spendEnergy_ = energy_->OnSpendEnergy().Connect(
      [this](std::function<void()> completed) { ShowSpendEnergy(std::move(completed)); });
  boughtForHard_ =
      energy_->OnBoughtEnergyForHard().Connect([this](int32_t amount) { ShowBoughtEnergy(amount); });
  boughtForAds_ =
      energy_->OnBoughtEnergyForAds().Connect([this](int32_t amount) { ShowBoughtEnergy(amount); });
}

void HubController::ShowSpendEnergy(std::function<void()> completed) {
  Engine::Ui::Element* page = Page();
  Engine::Ui::Element* element = page != nullptr ? page->Find("UpperPanel/Energy/Spend") : nullptr;
  if (auto* spend = element != nullptr ? element->Get<UpperPanel::SpendEnergyAnimation>() : nullptr)
    spend->Show(std::move(completed));
}

void HubController::ShowBoughtEnergy(int32_t amount) {
  Engine::Ui::Element* page = Page();
  Engine::Ui::Element* element = page != nullptr ? page->Find("UpperPanel/Energy") : nullptr;
  if (auto* icons = element != nullptr ? element->Get<Meta::UI::AddItemsController>() : nullptr)
    icons->Show(amount);
}

ScrollPanel::ScrollPanelController* HubController::BottomBar() const {
  Engine::Ui::Element* page = Page();
  Engine::Ui::Element* bar = page != nullptr ? page->Find(kBottomBar) : nullptr;
  return bar != nullptr ? bar->Get<ScrollPanel::ScrollPanelController>() : nullptr;
}

// Puts the bar on the cell of the selected screen. It does nothing while the main screen, which
// holds the bar, is disabled; with no screen selected it falls back to main.
void HubController::ShowBottomBarOnMain() {
  const MetaScreen* main = PageOf(ScreenType::Main);
  if (main != nullptr && !main->ScreenIsEnabled()) return;
  ScreenType selected = ScreenType::Main;
  for (const MetaScreen* page : pages_)
    if (page->ScreenIsSelected()) selected = page->Type();
  if (ScrollPanel::ScrollPanelController* bar = BottomBar()) bar->SelectButtonInTime(selected);
}

void HubController::OnCloseAllWindows(const Battle::BattleCloseAllWindowsEvent& /*event*/) {
  // The bar has just hidden itself: the main page shows it again.
  ShowBottomBarOnMain();
}

// Returns the first screen of that type, or null. The list is filled in Start, so before that
// nothing is found.
MetaScreen* HubController::PageOf(ScreenType screen) const {
  for (MetaScreen* page : pages_)
    if (page->Type() == screen) return page;
  return nullptr;
}

// Switches screens and remembers a window that the switch covers. For example, with the settings
// window up, a request for the shop stores the settings data in `detour_`; the next request for
// main takes it out and shows the window again once main is selected.
void HubController::OnScreenRequested(const Meta_ScreenRequestedEvent& request) {
  if (request.screenData == nullptr) return;
  MetaScreen* target = PageOf(request.screenData->ScreenType());
  if (target == nullptr) return;
  // One window at a time is up in the hub: hiding the active one closes them. A page opened over a window
  // is a detour from it: the window comes back with the main page.
  const auto* windows =
      GetWorld().FindObjectOfType<Battle::UI::WindowManagement::BattleWindowManagementController>();
  const Battle::BattleWindow* active = windows != nullptr ? windows->ActiveWindow() : nullptr;
  std::shared_ptr<Battle::Types::IWindowData> back;
  if (target->Type() == ScreenType::Main) {
    // Taking the data out empties the field, so a window comes back once and not on each later
    // return to main.
    back = std::exchange(detour_, nullptr);
  } else if (active != nullptr && lastAsked_ && lastAsked_->WindowName() == active->GetGameObject().Name()) {
    detour_ = lastAsked_;
  }
  // Pushed before the remembered window is asked for at the end, so that this request is not aimed
  // at the returning window.
  if (bus_) bus_->PushEvent(Battle::HideActiveBattleWindowEvent{});
  for (MetaScreen* page : pages_) {
    if (page == target) continue;
    page->MakeDeselected();
    // The main page holds the upper panel and the bottom bar: it stays under every other page.
    if (page->Type() != ScreenType::Main) page->Disable();
  }
  target->Enable(*request.screenData);
  target->MakeSelected();
  // Needs the new selection, so it follows MakeSelected.
  ShowBottomBarOnMain();
  if (back && bus_) bus_->PushEvent(Battle::BattleShowWindowEvent(std::move(back)));
}

void HubController::OnShowWindow(const Battle::BattleShowWindowEvent& event) {
  // Events without data leave the last known request in place.
  if (event.windowData) lastAsked_ = event.windowData;
}

Engine::Ui::Element* HubController::Page() const {
  // The token is checked before the pointer is given out, as the page can be destroyed from
  // outside this component. Callers treat null as "no page".
  return pageLife_.expired() ? nullptr : page_;
}

ChapterSelectWindow::ChapterViewsScrollRectController* HubController::ChapterRow() const {
  Engine::Ui::Element* page = Page();
  Engine::Ui::Element* row = page != nullptr ? page->Find(kChapterRow) : nullptr;
  return row != nullptr ? row->Get<ChapterSelectWindow::ChapterViewsScrollRectController>() : nullptr;
}

// Hands the chapter services to the widgets that follow the row, at any depth below `element`. An
// element may carry several of them, so the checks are independent of each other.
void HubController::StartFollowers(Engine::Ui::Element& element) {
  if (auto* button = element.Get<ChapterSelectWindow::SelectButtonController>())
    button->Start(chapters_, localization_);
  if (auto* banner = element.Get<ChapterSelectWindow::TitleBannerController>())
    banner->Start(chapters_, localization_);
  if (auto* banner = element.Get<ChapterBannerViewController>()) {
    banner->Inject(chapters_, localization_);
    if (chapters_) banner->Setup(chapters_->CurrentChapter());
  }
  for (const auto& child : element.Children()) StartFollowers(*child);
}

// A template without a chapter row, or a hub without chapters, skips this whole step, followers
// included.
void HubController::SetupChapterRow() {
  ChapterSelectWindow::ChapterViewsScrollRectController* row = ChapterRow();
  if (row == nullptr || !chapters_) return;
  row->Start(chapters_, localization_);
  // Those following the row listen before the first selection.
  StartFollowers(*Page());
  // The views must exist before one of them can be selected.
  row->SetupChapterViews();
  row->SelectChapterViewInstantly(chapters_->CurrentChapter());
}

void HubController::Play() {
  // `playing_` turns a second press away while a start is under way, so one stage is not loaded
  // twice.
  if (playing_ || !sceneManager_ || !bus_ || !scheduler_) return;
  // Another open chapter starts its own session first; the session's chapter (open or reached through
  // the world's teleport) continues.
  const ChapterSelectWindow::ChapterViewsScrollRectController* row = ChapterRow();
  // Without a row or a selection this is empty, and the press simply continues the current
  // session.
  const auto selected = row != nullptr ? row->SelectedViewChapterId() : std::nullopt;
  if (selected && chapters_ && battle_ && *selected != chapters_->CurrentChapter()) {
    // Checked before `playing_` is set, so a press on a locked chapter leaves the button usable
    // for another choice.
    if (chapters_->IsChapterLocked(*selected)) return;
    playing_ = true;
    chapters_->SelectChapter(*selected);
    battle_->StartNewBattleAsync(
        *selected, static_cast<int32_t>(chapters_->GetChapterMode(*selected)),
        [this, life = std::weak_ptr<const void>(pageLife_)](std::exception_ptr failure) {
          if (failure || life.expired()) return;
          LoadStage();
        });
    return;
  }
  playing_ = true;
  LoadStage();
}

// Blocks input and resets the progress first, then asks for the loader. The load itself starts in
// the callback passed with that request, so the hub is not unloaded in plain view.
void HubController::LoadStage() {
  bus_->PushEvent(BlockEventSystemEvent{});
  bus_->PushEvent(SceneManagement::SceneUpdateLoadingProgressEvent(0));
  // The callback captures the services and not `this`, because the load removes the hub. The
  // scheduler goes in as a plain pointer for the reason given at LoadStageBehindTheLoader.
  bus_->PushEvent(SceneManagement::SceneShowLoaderEvent(
      [scenes = sceneManager_, bus = bus_, scheduler = scheduler_.get()] {
        Engine::Tasks::Forget(LoadStageBehindTheLoader(scenes, bus, *scheduler));
      },
      SceneManagement::LoadingScreen::LoadingScreenType::Progress, true));
}

void HubController::SetText(std::string_view path, const std::string& value) {
  Engine::Ui::Element* page = Page();
  Engine::Ui::Element* element = page != nullptr ? page->Find(path) : nullptr;
  auto* text = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
  // Refresh comes several times a second; an unchanged text is left alone.
  if (text == nullptr || text->Value() == value) return;
  if (localization_) text->SetFont(localization_->CurrentFontName());
  text->SetValue(value);
}

// Redraws what the page shows from the managers' current state. Each part is skipped when its
// manager or element is absent, so a reduced template still works.
void HubController::Refresh() {
  Engine::Ui::Element* page = Page();
  if (page == nullptr) return;
  if (energy_) {
    // The points that came due while the hub is shown are credited here: nothing else renews the meter
    // between stages. A premium pass that raised the cap is read on the way.
    if (energy_->Energy() < energy_->CalculateMaxEnergy()) (void)energy_->TryToRenewEnergy();
    const int32_t max = energy_->CalculateMaxEnergy();
    SetText("UpperPanel/Energy/Amount", fmt::format("{}/{}", energy_->Energy(), max));
    const int64_t due = energy_->RenewTime().value;
    // The countdown shows only below the cap and with a renewal time set. With 90500 ms left it
    // reads 01:31.
    const bool refilling = energy_->Energy() < max && due > 0;
    if (Engine::Ui::Element* timer = page->Find("UpperPanel/Energy/Timer")) {
      timer->SetActive(refilling);
      if (refilling)
        SetText("UpperPanel/Energy/Timer", MinutesSeconds(due - CoreLogic::SharedTime::GetTimestamp()));
    }
    // Costs little while the box is closed, since the offer's own Refresh returns at once.
    if (energyOffer_) energyOffer_->Refresh();
  }
  if (Engine::Ui::Element* badge = page->Find("SideButtons/Inventory/Badge")) {
    // Counting needs both managers; with either one absent the count is 0 and the badge is hidden.
    const int32_t count = inventory_ && equipment_
                              ? ScrollPanel::InventoryButton::UpgradableCount(*inventory_, *equipment_)
                              : 0;
    badge->SetActive(count > 0);
    SetText("SideButtons/Inventory/Badge/count", std::to_string(count));
  }
  if (Engine::Ui::Element* badge = page->Find("SideButtons/Talents/Badge"))
    badge->SetActive(ScrollPanel::TalentsButton::CheckAvailable(talents_.get()));
  if (account_) {
    SetText("UpperPanel/Level/Value", std::to_string(account_->ReachedLevel()));
    if (Engine::Ui::Element* bar = page->Find("UpperPanel/Level/Bar"))
      if (auto* slider = bar->Get<Engine::Ui::Slider>())
        slider->SetValue(std::clamp(account_->ProgressToNextLevelNormalized(), 0.0f, 1.0f));
  }
}

void HubController::Update() {
  // A few times a second is enough for the energy's countdown, which ticks by seconds.
  refreshIn_ -= GetWorld().GetTime().UnscaledDeltaTime();
  // Unscaled time keeps the countdown running while the game's time is slowed or stopped.
  if (refreshIn_ > 0.0) return;
  // Set anew and not added to, so a long frame leads to one refresh and not to a burst: after a 1
  // s frame the next one follows 0.25 s later.
  refreshIn_ = 0.25;
  Refresh();
}

// Lets go of whatever could call back into this object first, and destroys the page last.
void HubController::OnDestroy() {
  if (subscribed_) {
    bus_->UnSubscribeFrom<&HubController::OnScreenRequested>(this);
    bus_->UnSubscribeFrom<&HubController::OnCloseAllWindows>(this);
    bus_->UnSubscribeFrom<&HubController::OnShowWindow>(this);
    bus_->UnSubscribeFrom<&HubController::OnSeasonLeftovers>(this);
  }
  playClick_.Dispose();
  windowButtonClicks_.clear();
  // The offer holds a reference into the page, so it goes before the page does. Its end also makes
  // a late advert answer return early.
  energyOffer_.reset();
  spendEnergy_ = {};
  boughtForHard_ = {};
  boughtForAds_ = {};
  // The page may already be gone; Page returns null then and nothing is destroyed twice.
  if (Engine::Ui::Element* page = Page()) page->Destroy();
}

}  // namespace TW::RH::ScenicLogic::Meta::Hub
