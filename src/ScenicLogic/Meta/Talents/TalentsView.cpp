/*
 * Fills the talent grid and its panel from the talent manager, and turns a click on the upgrade
 * button into a purchase followed by the pick animation. Initialize wires the slots, panel and
 * animation, and connects currency and level changes to UpdateViews. OnClickUpgrade buys first and
 * animates second, so the purchase is already made while the pick plays. picking_ covers that time
 * and ties the input block to its unblock, which ReleasePick sends when the animation finishes,
 * the view is hidden or the view is destroyed.
 */
#include "ScenicLogic/Meta/Talents/TalentsView.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradePanel.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

using CoreLogic::Talents::TalentType;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

TalentsView::~TalentsView() {
  // A window taken down in the middle of a pick must not leave the interface blocked.
  if (picking_) ReleasePick();
}

// Looked up by path on every call and null when nothing matches, so callers check the result.
// Animation works the same way.
TalentsUpgradePanel* TalentsView::Panel() const {
  return WidgetAt<TalentsUpgradePanel>(Owner(), upgradePanel_);
}

TalentUpgradeAnimation* TalentsView::Animation() const {
  return WidgetAt<TalentUpgradeAnimation>(Owner(), animation_);
}

void TalentsView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  talentManager_ = provider.GetService<CoreLogic::Talents::TalentManager>();
  currencyManager_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  accountManager_ = provider.GetService<CoreLogic::Account::AccountManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  random_ = provider.GetService<Engine::Random>();
  resources_ = provider.GetService<Engine::Resources>();
}

void TalentsView::Initialize(const std::string& sprites,
                             const Battle::UI::WindowManagement::Windows::TalentsScreen& screen) {
  // Services come first: the icon load, the slots, the animation and the signal connections below
  // all use them.
  Injection::ScenicInjector::Inject(*this);
  std::shared_ptr<GameResources::AtlasSpritesResource> icons;
  if (resources_ && !sprites.empty())
    if (auto table = resources_->Load<GameResources::AtlasSpritesResource>(sprites))
      icons = std::make_shared<GameResources::AtlasSpritesResource>(std::move(*table));
  if (TalentsUpgradePanel* panel = Panel()) panel->Initialize(localization_);
  info_ = ScenicLogic::UI::Common::BaseInfoController(ElementAt(Owner(), infoController_));

  slots_.clear();
  for (const std::string& path : slotPaths_) {
    auto* slot = WidgetAt<TalentSlotView>(Owner(), path);
    // Unresolved paths are skipped, so slots_ can be shorter than slotPaths_; the remaining slots
    // keep the authored order.
    if (slot == nullptr) continue;
    slot->Inject(icons, localization_);
    slot->Initialize(screen.ColorSettings());
    // The list and the click handler hold plain pointers, so the slot widgets must live as long as
    // both.
    slots_.push_back(slot);
    if (auto* button = slot->Owner().Get<Engine::Ui::Button>())
      subscriptions_.Add(button->OnClick().Subscribe([this, slot] { ShowTooltip(*slot); }));
  }
  if (auto* background = WidgetAt<Engine::Ui::Button>(Owner(), backgroundButton_))
    subscriptions_.Add(background->OnClick().Subscribe([this] { info_.HideAll(); }));
  // Has to follow the loop above, since the animation is given the finished slot list.
  if (TalentUpgradeAnimation* animation = Animation()) animation->Initialize(slots_, scheduler_, random_);

  if (currencyManager_)
    currencyChanged_ = currencyManager_->CurrencyAmountChanged().Connect([this] { UpdateViews(); });
  if (accountManager_)
    levelChanged_ = accountManager_->OnLevelChanged().Connect([this](int32_t) { UpdateViews(); });
  if (TalentsUpgradePanel* panel = Panel()) {
    subscriptions_.Add(panel->OnClickNotEnoughCurrency().Subscribe([this] { OnClickNotEnoughCurrency(); }));
    subscriptions_.Add(panel->OnClickUpgrade().Subscribe([this] { OnClickUpgrade(); }));
  }
}

void TalentsView::UpdateViews() {
  // An open tooltip was filled from the slot's earlier state, so it is closed before the slots
  // change.
  info_.HideAll();
  UpdateSlots();
  UpdatePanel();
}

void TalentsView::UpdateSlots() const {
  if (!talentManager_) return;
  for (TalentSlotView* slot : slots_)
    slot->Set(talentManager_->GetTalentData(slot->Type()), talentManager_->GetTalentLevel(slot->Type()));
}

void TalentsView::UpdatePanel() const {
  TalentsUpgradePanel* panel = Panel();
  if (panel == nullptr || !talentManager_) return;
  // The maximum level takes precedence over the cost check; in that case the panel is given
  // neither a level nor a price.
  if (talentManager_->ConditionMaxLevel()) {
    panel->SetConditionMaxLevel();
    return;
  }
  panel->SetTalentLevel(talentManager_->Level());
  const int32_t price = talentManager_->CurrencyCost();
  if (talentManager_->ConditionCost()) {
    panel->SetConditionCost(price, talentManager_->CurrencyType());
  } else {
    panel->SetConditionNone(price, talentManager_->CurrencyType());
  }
}

void TalentsView::ShowTooltip(const TalentSlotView& slot) const {
  info_.Show(slot.Owner().WorldCenter(), slot.InfoSide(), slot.TooltipTitle(), slot.TooltipText());
}

void TalentsView::OnClickNotEnoughCurrency() const {
  if (eventManager_) eventManager_->PushEvent(Meta_ScreenRequestedEvent{&ShopMetaScreenData::SoftCurrency()});
}

void TalentsView::OnClickUpgrade() {
  // The picking_ check stops a second purchase while the first one's pick is still playing.
  if (!talentManager_ || picking_) return;
  TalentType raised{};
  std::vector<TalentType> available;
  // A refused upgrade returns before the input block is pushed, so there is nothing to release.
  if (!talentManager_->TryToUpgradeRandomTalent(raised, available)) return;
  // From here on, each way out has to pass through ReleasePick, or the interface stays blocked.
  picking_ = true;
  if (eventManager_) eventManager_->PushEvent(BlockEventSystemEvent{});
  info_.HideAll();
  TalentUpgradeAnimation* animation = Animation();
  // Without an animation the purchase still counts: the same finishing step runs at once, with no
  // sound started.
  if (animation == nullptr) {
    OnAnimationFinished(raised);
    return;
  }
  // The loop starts first: the pick stops it when it settles, which a pick without waits does at once.
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySoundLoop(Audio::UISounds::FortuneTellerWheel);
  // raised is captured by value because the callback can run after this function has returned.
  animation->Play(std::move(available), raised, [this, raised] { OnAnimationFinished(raised); });
}

void TalentsView::OnHidden() {
  if (!picking_) return;
  // The animation and its loop sound are stopped before input is released. OnTalentUpdated is not
  // emitted on this path, although the upgrade itself has been bought.
  if (TalentUpgradeAnimation* animation = Animation()) animation->Stop();
  if (Audio::AudioController* audio = Audio::AudioController::Instance()) audio->StopSound();
  ReleasePick();
}

void TalentsView::ReleasePick() {
  picking_ = false;
  if (eventManager_) eventManager_->PushEvent(UnblockEventSystemEvent{});
}

void TalentsView::OnAnimationFinished(TalentType raised) {
  // Input is released and picking_ cleared before listeners hear of the raised talent, so they can
  // open something that takes input. This view's own refresh follows once they have run.
  ReleasePick();
  talentUpdated_.Emit(raised);
  UpdateViews();
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
