#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ShopWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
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

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

using Meta::ShopScreen::ChestShopServices;

ShopWindow::ShopWindow() = default;

ShopWindow::~ShopWindow() {
  UnSubscribeFromEvents();
}

void ShopWindow::OnCreated() {
  // The first showing: the views are wired once for the window's life.
  OnInit();
  SubscribeToEvents();
}

void ShopWindow::OnInit() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  std::shared_ptr<GameResources::AtlasSpritesResource> atlas;
  Engine::Ui::UiSystem* ui = nullptr;
  std::shared_ptr<Engine::Ui::UiSystem> uiHold;
  if (provider) {
    eventManager_ = provider->GetService<CoreLogic::Events::EventManager>();
    if (const auto resources = provider->GetService<Engine::Resources>())
      atlas = GameResources::AtlasSpritesResource::Load(*resources, resources_, provider->GetService<Engine::Log>().get());
    uiHold = provider->GetService<Engine::Ui::UiSystem>();
    ui = uiHold.get();
  }
  const ChestShopServices services = ChestShopServices::FromRoot(&GetWorld().GetTime());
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
    lootBoxes_->Inject(services);
    lootBoxes_->Initialize();
  }
  if (services.shop) purchased_ = services.shop->OnPurchased().Connect([this] { OnChestOpenClose(); });
  if (ui != nullptr)
    back_ = ui->Events().TakeBack([this] { return IsShown() ? View() : nullptr; },
                                  [this] {
                                    if (!IsShown()) return false;
                                    Engine::Ui::Element* decline = View()->Find(declineButton_);
                                    const auto* button = decline ? decline->Get<Engine::Ui::Button>() : nullptr;
                                    if (button != nullptr && button->Interactable()) HideRequest();
                                    return true;
                                  });
}

void ShopWindow::SubscribeToEvents() {
  if (eventManager_) eventManager_->SubscribeTo<&ShopWindow::OnShopChestWindow>(this);
  Engine::Ui::Element* decline = View() ? View()->Find(declineButton_) : nullptr;
  if (auto* button = decline ? decline->Get<Engine::Ui::Button>() : nullptr)
    decline_ = button->OnClick().Subscribe([this] { HideRequest(); });
}

void ShopWindow::UnSubscribeFromEvents() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&ShopWindow::OnShopChestWindow>(this);
  decline_ = {};
  back_ = {};
  purchased_.Disconnect();
}

void ShopWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  if (lootBoxes_ && WindowData()) lootBoxes_->SetShopTypes(WindowData()->ShopTypes);
}

void ShopWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  if (lootBoxes_) lootBoxes_->OnAfterEnabled(GetWorld().GetRandom());
  if (eventManager_) eventManager_->PushEvent(BattleShowBottomScrollPanelEvent{WindowData()});
}

void ShopWindow::FinalizeHiding() {
  BattleWindowOf::FinalizeHiding();
  if (lootBoxes_) lootBoxes_->OnBeforeDisabled();
}

void ShopWindow::OnDestroy() {
  UnSubscribeFromEvents();
  chestOpenView_.reset();
  chestOpenManyView_.reset();
  lootBoxes_.reset();
  BattleWindowOf::OnDestroy();
}

void ShopWindow::Update() {
  const float seconds = GetWorld().GetTime().UnscaledDeltaTime();
  if (chestOpenView_) chestOpenView_->Tick(seconds);
  if (chestOpenManyView_) chestOpenManyView_->Tick(seconds);
}

void ShopWindow::OnShopChestWindow(const Meta::Meta_ShopChestWindowEvent& event) {
  if (event.ChestPackData == nullptr) return;
  Meta::ShopScreen::ChestOpenBase* view = nullptr;
  if (event.RewardItems && event.RewardItems->ItemsCount() == 1)
    view = chestOpenView_.get();
  else
    view = chestOpenManyView_.get();
  if (view != nullptr) view->Show(*event.ChestPackData, event.RewardItems, 0.0f, [this] { OnChestOpenClose(); }, true);
}

void ShopWindow::OnChestOpenClose() {
  if (lootBoxes_) lootBoxes_->UpdateViews();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
