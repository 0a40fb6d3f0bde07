/*
 * Shows and hides the top-up view, opened by a special window event and closed by its button or
 * the back key. Initialize has to run first, since it stores the view that the other methods work
 * on; InjectCoinPacks may then add the coin pack section. Each show or hide also pushes a sort
 * order event for the upper panel.
 */
#include "ScenicLogic/Meta/ShopScreen/SpecialPackScrollView.h"

#include <utility>

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

void SpecialPackScrollView::Initialize(Engine::Ui::Element& view,
                                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                       Engine::Ui::UiSystem* ui, std::string closeButton) {
  // Must run while `eventManager_` is still the old one, or a repeated Initialize would leave that
  // manager calling this object.
  if (eventManager_) eventManager_->UnSubscribeFrom<&SpecialPackScrollView::OnShopSpecialWindow>(this);
  view_ = &view;
  closeButton_ = std::move(closeButton);
  eventManager_ = std::move(eventManager);
  // Runs after the new manager is stored, so the initial hide is announced on it too.
  DisableWholeView();
  if (eventManager_) eventManager_->SubscribeTo<&SpecialPackScrollView::OnShopSpecialWindow>(this);
  close_ = {};
  if (Engine::Ui::Element* element = view_->Find(closeButton_))
    if (auto* button = element->Get<Engine::Ui::Button>())
      close_ = button->OnClick().Subscribe([this] { DisableWholeView(); });
  back_ = ui ? ui->Events().TakeBack([this] { return view_; }, [this] { return OnBack(); })
             : Engine::Ui::Subscription{};
}

void SpecialPackScrollView::InjectCoinPacks(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
                                            const ChestShopServices& services) {
  // Called before Initialize, or on a view without this section, it leaves the controller unset
  // and the coin packs are simply not shown.
  Engine::Ui::Element* section = view_ ? view_->Find("strip/CoinPacks") : nullptr;
  if (section == nullptr) return;
  coinPackController_ = std::make_unique<CoinPackController>(*section);
  coinPackController_->Inject(std::move(icons), services);
  coinPackController_->Initialize();
}

void SpecialPackScrollView::OnShopSpecialWindow(const Meta_ShopSpecialWindowEvent& /*event*/) {
  EnableWholeView();
  // Refreshes after the view is active, so each opening shows current packs.
  if (coinPackController_) coinPackController_->UpdateViews();
}

void SpecialPackScrollView::EnableWholeView() {
  if (view_ == nullptr) return;
  isEnable_ = true;
  view_->SetActive(true);
  auto* canvas = view_->Get<Engine::Ui::Canvas>();
  if (canvas != nullptr) canvas->SetEnabled(true);
  // Asks for one step above this view's canvas: sort order 20 sends 21, and a view with no canvas
  // sends 1.
  if (eventManager_)
    eventManager_->PushEvent(Meta_ChangeSortOrderUpperPanelEvent{canvas ? canvas->SortOrder() + 1 : 1});
}

// Pushes -1 on each call, even if the view is already hidden.
void SpecialPackScrollView::DisableWholeView() {
  if (view_ == nullptr) return;
  isEnable_ = false;
  if (auto* canvas = view_->Get<Engine::Ui::Canvas>()) canvas->SetEnabled(false);
  view_->SetActive(false);
  if (eventManager_) eventManager_->PushEvent(Meta_ChangeSortOrderUpperPanelEvent{-1});
}

bool SpecialPackScrollView::OnBack() {
  if (!isEnable_ || view_ == nullptr) return false;
  const auto* canvas = view_->Get<Engine::Ui::Canvas>();
  if (canvas != nullptr && !canvas->Enabled()) return false;
  Engine::Ui::Element* element = view_->Find(closeButton_);
  const auto* button = element ? element->Get<Engine::Ui::Button>() : nullptr;
  if (button != nullptr && button->Interactable()) DisableWholeView();
  // Returns true even when the close button is missing or not interactable: the view is showing,
  // so the press counts as taken though nothing closes.
  return true;
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
