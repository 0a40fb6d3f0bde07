/*
 * Wires the shop's views to the player's purchases and chest openings. InjectServices fills the
 * service pointers that OnCreated then uses to build the views and subscribe to events. Chest
 * events go to an opening view, and its closing callback leads back to the chest list, as does the
 * shop's purchase signal. A view whose element is missing stays null, so the later steps test each
 * pointer before use. Teardown cuts the subscriptions first, because their callbacks hold a raw
 * this.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ShopWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Views/LootBoxes/LootBoxesView.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestViews.h"
#include "ScenicLogic/Meta/ShopScreen/ShopScreen.h"
#include "ScenicLogic/Meta/ShopScreen/SpecialPackScrollView.h"
#include "ScenicLogic/Meta/ShopScreen/SpecialPackViews.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

using Meta::ShopScreen::ChestShopServices;

// Constructor and destructor are defined here, where the view headers are included: the header
// only forward-declares the classes its unique_ptr members own, and deleting them needs the
// complete types.
ShopWindow::ShopWindow() = default;

ShopWindow::~ShopWindow() {
  // Covers a window that is destroyed without OnDestroy; after OnDestroy the same calls simply run
  // again.
  UnSubscribeFromEvents();
}

void ShopWindow::OnCreated() {
  // The first showing: the views are wired once for the window's life.
  OnInit();
  // Runs after OnInit, so the views exist by the time a chest event can arrive.
  SubscribeToEvents();
}

// Must run before OnCreated, since OnInit copies these pointers into the views. GetWorld() must
// already work here, because the world's clock is handed to the chest services by address.
void ShopWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  content_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  services_ = ChestShopServices::From(provider, &GetWorld().GetTime());
}

// Builds each view whose element is found at its path. Without a view it returns at once, and then
// neither the purchase signal nor the back handler is connected.
void ShopWindow::OnInit() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  std::shared_ptr<GameResources::AtlasSpritesResource> atlas;
  std::shared_ptr<GameResources::AtlasSpritesResource> shopAtlas;
  // Without the resource service both atlases stay null and are passed on as null.
  if (content_) {
    atlas = GameResources::AtlasSpritesResource::Load(*content_, resources_, log_.get());
    shopAtlas = GameResources::AtlasSpritesResource::Load(*content_, shopResources_, log_.get());
  }
  Engine::Ui::UiSystem* ui = ui_.get();
  const ChestShopServices& services = services_;
  if (Engine::Ui::Element* one = view->Find(chestOpenViewPath_)) {
    chestOpenView_ = std::make_unique<Meta::ShopScreen::ChestOpenView>(*one);
    chestOpenView_->Inject(atlas, services);
    chestOpenView_->Initialize(ui);
  }
  if (Engine::Ui::Element* many = view->Find(chestOpenManyViewPath_)) {
    chestOpenManyView_ = std::make_unique<Meta::ShopScreen::ChestOpenManyView>(*many);
    chestOpenManyView_->Inject(atlas, services);
    chestOpenManyView_->Initialize(ui);
  }
  if (Engine::Ui::Element* list = view->Find(lootBoxesView_)) {
    lootBoxes_ = std::make_unique<Views::LootBoxes::LootBoxesView>(*list);
    lootBoxes_->Inject(services, atlas, shopAtlas);
    lootBoxes_->Initialize();
  }
  // Has to come before the premium opening view, which takes a raw pointer to this controller.
  // Without a stage element that pointer is null.
  if (Engine::Ui::Element* stage = view->Find(premiumChestStagePath_))
    premiumChestCamera_ =
        std::make_unique<Meta::ShopScreen::PremiumChestCameraController>(*stage, eventManager_);
  if (Engine::Ui::Element* premium = view->Find(premiumChestOpenPath_)) {
    premiumChestOpenManyView_ = std::make_unique<Meta::ShopScreen::PremiumChestOpenManyView>(*premium);
    premiumChestOpenManyView_->Inject(atlas, services, premiumChestCamera_.get());
    premiumChestOpenManyView_->Initialize(ui);
  }
  if (Engine::Ui::Element* info = view->Find(premiumChestInfoPath_)) {
    premiumChestInfo_ = std::make_unique<Meta::ShopScreen::PremiumChestInfoView>(*info);
    premiumChestInfo_->Initialize(eventManager_, services.tweens, ui);
  }
  if (Engine::Ui::Element* info = view->Find(specialPackInfoPath_)) {
    specialPackInfo_ = std::make_unique<Meta::ShopScreen::SpecialPackInfoView>(*info);
    specialPackInfo_->Inject(services);
    specialPackInfo_->Initialize(eventManager_, services.tweens, ui);
  }
  if (Engine::Ui::Element* confirm = view->Find(confirmPath_)) {
    confirmView_ = std::make_unique<Meta::ShopScreen::ConfirmView>(*confirm);
    // The crystal packs are passed by address, or as null when there is no shop service.
    confirmView_->Inject(shopAtlas, services.shop ? &services.shop->CrystalPacks() : nullptr,
                         services.localization);
    confirmView_->Initialize(eventManager_, services.tweens, ui);
  }
  if (Engine::Ui::Element* topUp = view->Find(topUpPath_)) {
    // Differs from the other views: it is built empty, gets its element through Initialize, and
    // only then receives the coin packs.
    topUp_ = std::make_unique<Meta::ShopScreen::SpecialPackScrollView>();
    topUp_->Initialize(*topUp, eventManager_, ui);
    topUp_->InjectCoinPacks(shopAtlas, services);
  }
  // A purchase takes the same path as a closed opening, so the chest list refreshes in both cases.
  if (services.shop) purchased_ = services.shop->OnPurchased().Connect([this] { OnChestOpenClose(); });
  // The first callback gives the view only while the window is shown. The second returns false
  // when hidden; when shown it returns true even if nothing was hidden, so a missing or
  // non-interactable decline button does not change the answer.
  if (ui != nullptr)
    back_ = ui->Events().TakeBack([this] { return IsShown() ? View() : nullptr; },
                                  [this] {
                                    if (!IsShown()) return false;
                                    // The button is looked up at each back press, so its current
                                    // interactable state decides.
                                    Engine::Ui::Element* decline = View()->Find(declineButton_);
                                    const auto* button =
                                        decline ? decline->Get<Engine::Ui::Button>() : nullptr;
                                    if (button != nullptr && button->Interactable()) HideRequest();
                                    return true;
                                  });
}

// The chest events are subscribed even when the window has no view; their handlers then find no
// opening view and do nothing.
void ShopWindow::SubscribeToEvents() {
  if (eventManager_) {
    eventManager_->SubscribeTo<&ShopWindow::OnShopChestWindow>(this);
    eventManager_->SubscribeTo<&ShopWindow::OnShopPremiumChestWindow>(this);
  }
  Engine::Ui::Element* decline = View() ? View()->Find(declineButton_) : nullptr;
  if (auto* button = decline ? decline->Get<Engine::Ui::Button>() : nullptr)
    decline_ = button->OnClick().Subscribe([this] { HideRequest(); });
}

// Undoes SubscribeToEvents and also drops the back handler and purchase connection made in OnInit.
// A new link that captures this belongs here too.
void ShopWindow::UnSubscribeFromEvents() {
  if (eventManager_) {
    eventManager_->UnSubscribeFrom<&ShopWindow::OnShopChestWindow>(this);
    eventManager_->UnSubscribeFrom<&ShopWindow::OnShopPremiumChestWindow>(this);
  }
  decline_ = {};
  back_ = {};
  purchased_.Disconnect();
}

void ShopWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // The types are set before FinalizeShowing enables the list. Without window data the list is
  // left as it was.
  if (lootBoxes_ && WindowData()) lootBoxes_->SetShopTypes(WindowData()->ShopTypes);
}

void ShopWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  // The list is enabled after the base class has finished showing; FinalizeHiding makes the
  // matching OnBeforeDisabled call.
  if (lootBoxes_) lootBoxes_->OnAfterEnabled(GetWorld().GetRandom());
  if (eventManager_) eventManager_->PushEvent(BattleShowBottomScrollPanelEvent{WindowData()});
}

void ShopWindow::FinalizeHiding() {
  BattleWindowOf::FinalizeHiding();
  if (lootBoxes_) lootBoxes_->OnBeforeDisabled();
}

// Events are cut first so that none reaches a half-destroyed set of views. The premium opening
// view goes before the camera controller it points to, and the base class comes last.
void ShopWindow::OnDestroy() {
  UnSubscribeFromEvents();
  chestOpenView_.reset();
  chestOpenManyView_.reset();
  premiumChestOpenManyView_.reset();
  premiumChestCamera_.reset();
  confirmView_.reset();
  premiumChestInfo_.reset();
  specialPackInfo_.reset();
  topUp_.reset();
  lootBoxes_.reset();
  BattleWindowOf::OnDestroy();
}

void ShopWindow::Update() {
  // Unscaled time does not follow the game's time scale, so the openings keep moving while this
  // window pauses the game.
  const float seconds = GetWorld().GetTime().UnscaledDeltaTime();
  if (chestOpenView_) chestOpenView_->Tick(seconds);
  if (chestOpenManyView_) chestOpenManyView_->Tick(seconds);
  if (premiumChestOpenManyView_) premiumChestOpenManyView_->Tick(seconds);
  if (premiumChestCamera_) premiumChestCamera_->Tick(seconds);
  if (lootBoxes_) lootBoxes_->Tick(seconds);
}

void ShopWindow::OnShopPremiumChestWindow(const Meta::Meta_ShopPremiumChestWindowEvent& event) {
  // An event without pack data, or one that comes when the premium view does not exist, is
  // dropped.
  if (event.PremiumChestPackData == nullptr || !premiumChestOpenManyView_) return;
  premiumChestOpenManyView_->Show(*event.PremiumChestPackData, event.RewardItems,
                                  [this] { OnChestOpenClose(); });
}

void ShopWindow::OnShopChestWindow(const Meta::Meta_ShopChestWindowEvent& event) {
  if (event.ChestPackData == nullptr) return;
  // Either view passed in may be null; when no fitting view is returned, nothing is shown.
  if (Meta::ShopScreen::ChestOpenBase* view = Meta::ShopScreen::FittingChestOpenView(
          event.RewardItems, chestOpenView_.get(), chestOpenManyView_.get()))
    view->Show(
        *event.ChestPackData, event.RewardItems, 0.0f, [this] { OnChestOpenClose(); }, true);
}

// Shared end point of both kinds of opening and of the purchase signal. The test covers a window
// without a list, including one already torn down.
void ShopWindow::OnChestOpenClose() {
  if (lootBoxes_) lootBoxes_->UpdateViews();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
