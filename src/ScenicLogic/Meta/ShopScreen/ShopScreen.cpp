/*
 * Builds the shop page from a window template, sets up its views at the first showing and routes
 * chest openings to them. OnAwake only loads the page. The first OnAfterEnabled creates the views
 * through SetUpViews and hands them any screen data stored earlier. While enabled, the screen
 * listens for chest window events and completed purchases. Both a closed opening and a purchase
 * end in RefreshSections, and Update drives the animated views. The views point into page
 * elements, so OnDestroy drops them before the page.
 */
#include "ScenicLogic/Meta/ShopScreen/ShopScreen.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/ShopType.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/PackScrollView.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/SpecialPackScrollView.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

// An empty or null bundle also goes to `many`: 1 prize entry gives `one`, while 0 or 3 give
// `many`. There is no fallback between the two, so a single prize with `one` missing yields null
// and the caller shows nothing.
ChestOpenBase* FittingChestOpenView(const Bundle& reward, ChestOpenView* one, ChestOpenManyView* many) {
  if (reward && reward->ItemsCount() == 1) return one;
  return many;
}

// Defined here, like the destructor, because the header only forward-declares the view types and
// unique_ptr needs them complete to delete them.
ShopScreen::ShopScreen() = default;

// The event manager was given a raw `this`, so the subscription must end even if OnDestroy never
// ran. After OnDestroy this call does nothing.
ShopScreen::~ShopScreen() {
  Unsubscribe();
}

void ShopScreen::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  MetaScreen::InjectServices(provider);
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
  widgets_ = provider.GetService<Engine::Ui::WidgetRegistry>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  // Takes the address of the world's clock, so the services are usable only while that world
  // lives.
  services_ = ChestShopServices::From(provider, &GetWorld().GetTime());
}

void ShopScreen::OnAwake() {
  // Leaving here keeps `pageLife_` empty, which counts as expired. PageRoot then returns null and
  // the later steps skip their page work.
  if (!ui_ || !resources_ || page_.empty()) return;
  // Without a shared registry, a local one is filled with the same widget types, so the template
  // can still be built.
  auto widgets = widgets_ ? widgets_ : std::make_shared<Engine::Ui::WidgetRegistry>(WidgetTypes());
  pageRoot_ = &ui_->AddRoot(Engine::Ui::LoadWindowTemplate(*resources_, page_, *widgets));
  pageLife_ = pageRoot_->LifeToken();
  if (auto* canvas = pageRoot_->Get<Engine::Ui::Canvas>()) {
    // An unknown layer name is logged and the canvas keeps the sort order it already had.
    if (const auto layer = Engine::Ui::UiLayerNamed(layer_))
      canvas->SetSortOrder(Engine::Ui::SortOrderOf(*layer));
    else
      CoreLogic::Debug::LogError(fmt::format("ShopScreen: \"layer\" names no layer: \"{0}\"", layer_));
  }
}

// The UI system owns the page and may destroy it first, so the raw pointer is handed out only
// while the life token holds. Callers must expect null.
Engine::Ui::Element* ShopScreen::PageRoot() const {
  return pageLife_.expired() ? nullptr : pageRoot_;
}

// `field` serves only the log message. A page that is gone is reported the same way as a wrong
// path.
Engine::Ui::Element* ShopScreen::Required(const std::string& field, const std::string& path) const {
  Engine::Ui::Element* page = PageRoot();
  Engine::Ui::Element* element = page != nullptr ? page->Find(path) : nullptr;
  if (element == nullptr)
    CoreLogic::Debug::LogError(
        fmt::format("ShopScreen: \"{0}\" names no element of the page: \"{1}\"", field, path));
  return element;
}

// View setup waits for OnAfterEnabled, so nothing is wired here.
void ShopScreen::OnInit() {}

void ShopScreen::SetUpViews() {
  // Set before the page check, so setup is tried once only: a page missing now is not tried again
  // at later showings.
  viewsSetUp_ = true;
  if (PageRoot() == nullptr) return;
  std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons;
  std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons;
  if (resources_) {
    itemIcons = GameResources::AtlasSpritesResource::Load(*resources_, iconItems_, log_.get());
    shopIcons = GameResources::AtlasSpritesResource::Load(*resources_, iconShopItems_, log_.get());
  }
  Engine::Ui::UiSystem* ui = ui_.get();
  const ChestShopServices& services = services_;

  if (Engine::Ui::Element* one = Required("chestOpenView", chestOpenView_)) {
    chestOpen_ = std::make_unique<ChestOpenView>(*one);
    chestOpen_->Inject(itemIcons, services);
    chestOpen_->Initialize(ui);
  }
  if (Engine::Ui::Element* many = Required("chestOpenManyView", chestOpenManyView_)) {
    chestOpenMany_ = std::make_unique<ChestOpenManyView>(*many);
    chestOpenMany_->Inject(itemIcons, services);
    chestOpenMany_->Initialize(ui);
  }
  // The camera controller must exist before the premium view, which receives it as a raw pointer.
  // With no stage element that pointer is null.
  if (Engine::Ui::Element* stage = Required("premiumChestStage", premiumChestStage_))
    premiumChestCamera_ = std::make_unique<PremiumChestCameraController>(*stage, eventManager_);
  if (Engine::Ui::Element* premium = Required("premiumChestOpenManyView", premiumChestOpenManyView_)) {
    premiumChestOpenMany_ = std::make_unique<PremiumChestOpenManyView>(*premium);
    premiumChestOpenMany_->Inject(itemIcons, services, premiumChestCamera_.get());
    premiumChestOpenMany_->Initialize(ui);
  }
  if (Engine::Ui::Element* scroll = Required("packScrollView", packScrollView_)) {
    packScroll_ = std::make_unique<PackScrollView>(*scroll);
    packScroll_->Inject(services, itemIcons, shopIcons);
    packScroll_->Initialize();
  }
  // Initialize must come before InjectCoinPacks, which looks for its section below the view that
  // Initialize stores.
  if (Engine::Ui::Element* topUp = Required("specialPackScrollView", specialPackScrollView_)) {
    topUp_ = std::make_unique<SpecialPackScrollView>();
    topUp_->Initialize(*topUp, eventManager_, ui);
    topUp_->InjectCoinPacks(shopIcons, services);
  }
  if (Engine::Ui::Element* close = Required("closeButton", closeButton_))
    if (auto* button = close->Get<Engine::Ui::Button>(); button != nullptr && eventManager_)
      close_ = button->OnClick().Subscribe([bus = eventManager_] {
        bus->PushEvent(Meta_ScreenRequestedEvent{&MainMetaScreenData::Default()});
      });
  if (Engine::Ui::Element* confirm = Required("confirmView", confirmView_)) {
    confirm_ = std::make_unique<ConfirmView>(*confirm);
    // The crystal packs are passed as a raw pointer into the shop manager, which `shopManager_`
    // keeps alive.
    confirm_->Inject(itemIcons, shopManager_ ? &shopManager_->CrystalPacks() : nullptr,
                     services.localization);
    confirm_->Initialize(eventManager_, services.tweens, ui);
  }
}

// Keeps the address, not a copy, so the data must outlive its use here. Data that arrives before
// the first showing finds no pack scroll and is applied later by OnAfterEnabled.
void ShopScreen::SetupData(const IMetaScreenData& data) {
  data_ = &data;
  if (packScroll_) packScroll_->SetupState(&data);
}

void ShopScreen::OnBeforeInitiallyDisabled() {
  if (Engine::Ui::Element* page = PageRoot()) page->SetActive(false);
}

void ShopScreen::OnAfterEnabled() {
  if (Engine::Ui::Element* page = PageRoot()) page->SetActive(true);
  // The page is activated before the views are built. `data_` may still be null here if no data
  // was ever set.
  if (!viewsSetUp_) {
    SetUpViews();
    if (packScroll_) packScroll_->SetupState(data_);
  }
  if (packScroll_) {
    packScroll_->OnAfterEnabled(GetWorld().GetRandom());
    packScroll_->SubscribeToEvents();
  }
  // Guards against a second enable without a disable between, which would otherwise subscribe the
  // handlers twice. The pack scroll calls above stand outside this guard and run on each enable.
  if (subscribed_) return;
  if (eventManager_) {
    eventManager_->SubscribeTo<&ShopScreen::OnShopChestWindow>(this);
    eventManager_->SubscribeTo<&ShopScreen::OnShopPremiumChestWindow>(this);
  }
  if (shopManager_) purchased_ = shopManager_->OnPurchased().Connect([this] { RefreshSections(); });
  subscribed_ = true;
}

// The views and `viewsSetUp_` are kept, so the next showing reuses them and only subscribes again.
void ShopScreen::OnBeforeDisabled() {
  if (packScroll_) {
    packScroll_->OnBeforeDisabled();
    packScroll_->UnSubscribeFromEvents();
  }
  Unsubscribe();
  if (Engine::Ui::Element* page = PageRoot()) page->SetActive(false);
}

// The flag makes repeated calls harmless, as disabling, OnDestroy and the destructor all come
// through here.
void ShopScreen::Unsubscribe() {
  if (!subscribed_) return;
  if (eventManager_) {
    eventManager_->UnSubscribeFrom<&ShopScreen::OnShopChestWindow>(this);
    eventManager_->UnSubscribeFrom<&ShopScreen::OnShopPremiumChestWindow>(this);
  }
  purchased_.Disconnect();
  subscribed_ = false;
}

void ShopScreen::RefreshSections() {
  if (packScroll_) packScroll_->Sections().UpdateViews();
}

// The callback given to the view captures `this`, so the view must not outlive the screen.
// OnDestroy ensures this by resetting it.
void ShopScreen::OnShopChestWindow(const Meta_ShopChestWindowEvent& event) {
  if (event.ChestPackData == nullptr) return;
  if (ChestOpenBase* view = FittingChestOpenView(event.RewardItems, chestOpen_.get(), chestOpenMany_.get()))
    view->Show(
        *event.ChestPackData, event.RewardItems, 0.0f, [this] { RefreshSections(); }, true);
}

void ShopScreen::OnShopPremiumChestWindow(const Meta_ShopPremiumChestWindowEvent& event) {
  if (event.PremiumChestPackData == nullptr || !premiumChestOpenMany_) return;
  premiumChestOpenMany_->Show(*event.PremiumChestPackData, event.RewardItems, [this] { RefreshSections(); });
}

void ShopScreen::Update() {
  // Unscaled time keeps the openings and section timers running at normal speed when the world's
  // time is slowed or stopped.
  const float seconds = GetWorld().GetTime().UnscaledDeltaTime();
  if (chestOpen_) chestOpen_->Tick(seconds);
  if (chestOpenMany_) chestOpenMany_->Tick(seconds);
  if (premiumChestOpenMany_) premiumChestOpenMany_->Tick(seconds);
  if (premiumChestCamera_) premiumChestCamera_->Tick(seconds);
  if (packScroll_) packScroll_->Sections().Tick(seconds);
}

// Order matters: subscriptions end first so that no event reaches a deleted view, and the premium
// view goes before the camera controller it points to. The page is destroyed last, and only if the
// UI system has not already done so.
void ShopScreen::OnDestroy() {
  Unsubscribe();
  close_.Dispose();
  chestOpen_.reset();
  chestOpenMany_.reset();
  premiumChestOpenMany_.reset();
  premiumChestCamera_.reset();
  confirm_.reset();
  topUp_.reset();
  packScroll_.reset();
  if (Engine::Ui::Element* page = PageRoot()) page->Destroy();
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
