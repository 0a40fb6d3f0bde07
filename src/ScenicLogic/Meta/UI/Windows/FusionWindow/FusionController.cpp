/*
 * Runs the merge around one shared state, the picks held in the layout's slots. Each pick or
 * removal changes the slots first, then DisplayEquipmentState works out the grid marks and the
 * merge button from them. Inject has to come before the rest, since it fetches the services and
 * makes the subscriptions. A merge goes from OnMergeButtonClicked through the tween sequence to
 * OnMergeTransitionEnd, and isFusionInProcess_ stays set for that whole span.
 */
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Fusion/FusionManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Common/UI/DisabledPress.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow {

using CoreLogic::Equipment::EquipmentItemInfo;
using Engine::Tween::TimeKind;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using TW::RH::Common::Vector2;

FusionController::~FusionController() {
  // The sequence's completion callback captures this, so the sequence must not run on after the
  // controller is gone.
  mergeSequence_.Kill(false);
}

Inventory::FusionLayoutController* FusionController::Layout() const {
  return WidgetAt<Inventory::FusionLayoutController>(Owner(), layoutController_);
}

Inventory::FusionSlotContent* FusionController::Content() const {
  return WidgetAt<Inventory::FusionSlotContent>(Owner(), slotContent_);
}

Inventory::FusionSuccessView* FusionController::SuccessView() const {
  return WidgetAt<Inventory::FusionSuccessView>(Owner(), successView_);
}

void FusionController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  fusionManager_ = provider.GetService<CoreLogic::Fusion::FusionManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void FusionController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  Injection::ScenicInjector::Inject(*this);
  if (Inventory::FusionSlotContent* content = Content()) {
    content->Inject(atlas);
    subscriptions_.Add(content->ItemSelected().Subscribe(
        [this](Inventory::ItemFusionSlot* const& slot) { OnItemContentSelected(slot); }));
  }
  if (Inventory::FusionLayoutController* layout = Layout()) {
    layout->Inject(atlas);
    subscriptions_.Add(layout->ItemSelected().Subscribe(
        [this](const Screens::InventoryScreen::InventoryItemInfo& info) { OnItemLayoutSelected(info); }));
  }
  if (Inventory::FusionSuccessView* success = SuccessView()) success->Inject(atlas);
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    subscriptions_.Add(close->OnClick().Subscribe([this] { OnCloseButtonClicked(); }));
  if (auto* merge = WidgetAt<Engine::Ui::Button>(Owner(), mergeButton_)) {
    subscriptions_.Add(merge->OnClick().Subscribe([this] { OnMergeButtonClicked(); }));
    // The reason is worked out at the time it is asked for: no text during a merge or when the
    // picks can merge, otherwise the choose-three key, also when the layout is missing.
    subscriptions_.Add(ScenicLogic::Common::UI::SayWhyWhenDisabled(*merge, eventManager_, [this] {
      const Inventory::FusionLayoutController* layout = Layout();
      return isFusionInProcess_ || (layout && CoreLogic::Fusion::FusionManager::CanMerge(layout->GetInfo()))
                 ? std::string()
                 : std::string(kChooseThreeKey);
    }));
  }
  // The resting place is noted here for RestorePanel, which also runs when no slide took place.
  if (Engine::Ui::Element* window = ElementAt(Owner(), window_)) windowStart_ = window->AnchoredPosition();
  if (eventManager_ && !eventManager_->IsSubscribed<&FusionController::OnInventoryFusion>(this))
    eventManager_->SubscribeTo<&FusionController::OnInventoryFusion>(this);
}

void FusionController::OnInventoryFusion(const Meta_InventoryFusionEvent& /*event*/) {
  Show();
}

void FusionController::Show() {
  if (eventManager_) eventManager_->PushEvent(Meta_BlockPageScrollEvent{.HideScroll = false});
  // The slots are emptied before the redraw, so the marks and the merge button start from no
  // picks.
  if (Inventory::FusionLayoutController* layout = Layout()) layout->ClearSlot();
  DisplayEquipment();
}

void FusionController::DisplayEquipment() {
  if (Inventory::FusionSlotContent* content = Content(); content && fusionManager_)
    content->DisplayItems(fusionManager_->GetEquipmentForFuse());
  // The state goes on after the refill, so that the newly displayed items are marked according to
  // the picks still in the slots.
  DisplayEquipmentState();
}

void FusionController::Hide() {
  // Releases the page scroll that Show blocked and does not close the window. It can be pushed
  // twice for one closing, by the close button and by FusionWindow's own hiding.
  if (eventManager_) eventManager_->PushEvent(Meta_UnblockPageScrollEvent{});
}

void FusionController::OnCloseButtonClicked() {
  Hide();
}

void FusionController::DisplayEquipmentState() {
  Inventory::FusionLayoutController* layout = Layout();
  // A missing layout counts as no picks.
  const std::vector<EquipmentItemInfo> chosen = layout ? layout->GetInfo() : std::vector<EquipmentItemInfo>{};
  if (Inventory::FusionSlotContent* content = Content()) content->DisplayState(chosen);
  if (auto* merge = WidgetAt<Engine::Ui::Button>(Owner(), mergeButton_))
    merge->SetInteractable(CoreLogic::Fusion::FusionManager::CanMerge(chosen));
}

void FusionController::OnItemContentSelected(Inventory::ItemFusionSlot* slot) {
  if (isFusionInProcess_ || slot == nullptr || !slot->Child()) return;
  Inventory::FusionLayoutController* layout = Layout();
  // A pick that the layout turns down changes nothing, so the display is left alone.
  if (layout && layout->AddEquipment(*slot->Child(), slot->Owner().WorldCenter())) DisplayEquipmentState();
}

void FusionController::OnItemLayoutSelected(const Screens::InventoryScreen::InventoryItemInfo& info) {
  if (isFusionInProcess_) return;
  // The info is a variant; a slot holding something other than equipment is ignored.
  const auto* item = std::get_if<EquipmentItemInfo>(&info);
  Inventory::FusionLayoutController* layout = Layout();
  if (item && layout && layout->ClearSlot(*item)) DisplayEquipmentState();
}

void FusionController::OnMergeButtonClicked() {
  if (isFusionInProcess_) return;
  Inventory::FusionLayoutController* layout = Layout();
  // The picks are checked again here, as the button only reflects the last DisplayEquipmentState.
  if (layout == nullptr || !CoreLogic::Fusion::FusionManager::CanMerge(layout->GetInfo())) return;
  // Only OnMergeTransitionEnd clears this flag, so each path below has to reach it, or the window
  // would ignore taps from then on.
  isFusionInProcess_ = true;
  mergeSequence_.Kill(false);
  // Without a tween manager the merge is done at once, inside the press.
  if (!tweens_) {
    OnMergeTransitionEnd();
    return;
  }
  Engine::Tween::TweenManager& tweens = *tweens_;
  mergeSequence_ = tweens.CreateSequence();
  // Every fade is inserted at time 0 and lasts kTransitionSeconds, so they run side by side with
  // the slide and the whole takes one second, not the sum. An element without a CanvasGroup is
  // skipped.
  const auto fade = [&](const std::string& path, float alpha) {
    if (auto* group = WidgetAt<Engine::Ui::CanvasGroup>(Owner(), path))
      mergeSequence_.Insert(
          0.0,
          Engine::Ui::Fade(tweens, *group, alpha, kTransitionSeconds).SetEase(Engine::Tween::Ease::Linear));
  };
  fade(bottom_, 0.0f);
  fade(center_, 0.0f);
  fade(description_, 0.0f);
  fade(headerFake_, 1.0f);
  Engine::Ui::Element* window = ElementAt(Owner(), window_);
  const Engine::Ui::Element* laboratory = ElementAt(Owner(), fuseLaboratory_);
  Inventory::FusionSuccessView* success = SuccessView();
  if (window && window->Parent() && laboratory && success) {
    windowStart_ = window->AnchoredPosition();
    // The world move that lays the window's apparatus over the success view's, in the window's parent.
    const Engine::Ui::Element& parent = *window->Parent();
    // Both points are taken into the parent's space, where their difference can be added to the
    // anchored position. With the success view's apparatus at (0, 120) and the panel's at (0,
    // -30), the move is (0, 150), and a window starting at (0, 10) ends at (0, 160).
    const Vector2 move = parent.WorldToLocal(success->FuseLaboratoryPosition()) -
                         parent.WorldToLocal(laboratory->WorldCenter());
    mergeSequence_.Insert(0.0,
                          Engine::Ui::AnchorMove(tweens, *window, windowStart_ + move, kTransitionSeconds)
                              .SetEase(Engine::Tween::Ease::Linear));
  }
  mergeSequence_.OnComplete([this] { OnMergeTransitionEnd(); });
  // Real time keeps the transition going while FusionWindow holds the game paused.
  mergeSequence_.SetUpdate(TimeKind::Real);
}

// Sets the start values directly, undoing the fades and the slide, so the panel is whole again for
// the next merge.
void FusionController::RestorePanel() {
  const auto alpha = [&](const std::string& path, float value) {
    if (auto* group = WidgetAt<Engine::Ui::CanvasGroup>(Owner(), path)) group->SetAlpha(value);
  };
  alpha(bottom_, 1.0f);
  alpha(center_, 1.0f);
  alpha(description_, 1.0f);
  alpha(headerFake_, 0.0f);
  if (Engine::Ui::Element* window = ElementAt(Owner(), window_)) window->SetAnchoredPosition(windowStart_);
}

void FusionController::OnMergeTransitionEnd() {
  RestorePanel();
  Inventory::FusionLayoutController* layout = Layout();
  // The picks are read again rather than kept from the press. Taps cannot change them during the
  // transition, but a Show in between empties the slots, and then the merge is skipped.
  const std::vector<EquipmentItemInfo> chosen = layout ? layout->GetInfo() : std::vector<EquipmentItemInfo>{};
  std::optional<EquipmentItemInfo> newItem;
  if (fusionManager_ && !chosen.empty() && chosen.front().Data) {
    // The definition stays alive with the view of the first item, which the merge takes out.
    const std::shared_ptr<const CoreLogic::Equipment::EquipmentData> oldData = chosen.front().Data;
    newItem = fusionManager_->Merge(chosen);
    if (newItem)
      if (Inventory::FusionSuccessView* success = SuccessView()) success->Show(*newItem, *oldData);
  }
  // The flag falls and the slots are emptied whether or not the merge gave an item, so a failed
  // merge also leaves the window usable. The refill comes last, to fetch the list as it stands
  // after the merge.
  isFusionInProcess_ = false;
  if (layout) layout->ClearSlot();
  DisplayEquipment();
  if (newItem)
    if (Audio::AudioController* audio = Audio::AudioController::Instance())
      audio->PlaySound(Audio::UISounds::MergeItems);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow
