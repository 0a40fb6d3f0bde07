/*
 * Wires the buttons of the result views and carries the player from one view to the next. Bind
 * stores the view's element and calls OnBind, and a later Show fills and activates it, so handlers
 * read what they need from members at click time. Views reach each other, the services and the
 * pause through display_. The continue and fail views pause the game in Show; the healing, reward
 * and death-offer views unpause it on their way out. A missing ad manager is handled like an ad
 * that was not watched.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/Views/MobsWaveScreenViews.h"

#include <string>
#include <utility>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views {

namespace MW = CoreLogic::GameModes::MobsWave;
using CoreLogic::Advertisement::AdvertisingPlacementType;
using CoreLogic::Advertisement::TypeReward;

namespace {

constexpr std::string_view kPlacement = "VideoRewarded";
// The slider runs to 100, so a result percent goes in unscaled: 73 animates to 73 of 100.
constexpr float kResultMaximum = 100.0f;

// Without an event manager the event is dropped, so callers push without checking.
void Push(const MobsWaveServices& services, auto event) {
  if (services.eventManager) services.eventManager->PushEvent(std::move(event));
}

}  // namespace

// Works in two passes: hiding every slot first keeps a type shown by an earlier call from staying
// up when the new reward lacks it.
void MobsWaveReward::SetupReward(const OrderedMap<std::string, int32_t>& reward) const {
  if (root_ == nullptr) return;
  for (const auto& entry : TW::RH::Common::kEnumNames<MW::Data::WaveRewardType>)
    if (Engine::Ui::Element* slot = root_->Find(entry.name)) slot->SetActive(false);
  for (const auto& [key, amount] : reward) {
    // A key that names no reward type is skipped before the lookup, so it cannot switch on some
    // other element that happens to carry its name.
    if (!TW::RH::Common::EnumFromString<MW::Data::WaveRewardType>(key)) continue;
    Engine::Ui::Element* slot = root_->Find(key);
    if (slot == nullptr) continue;
    slot->SetActive(true);
    if (Engine::Ui::Element* text = slot->Find("amount"))
      if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(std::to_string(amount));
  }
}

// Both pointers are set before OnBind, since the overrides look up elements under root_. A null
// root leaves the view without buttons, and Activate, Hide and OnClick then do nothing.
void MobsWaveScreenView::Bind(MobsWaveWindow& display, Engine::Ui::Element* root) {
  display_ = &display;
  root_ = root;
  // Subscriptions of an earlier binding are let go first, so the list holds only those of the
  // current element.
  buttons_.clear();
  if (root_ != nullptr) OnBind();
}

void MobsWaveScreenView::Activate() {
  if (root_ == nullptr) return;
  display_->Reveal();
  root_->SetActive(true);
}

void MobsWaveScreenView::Hide() {
  if (root_ != nullptr) root_->SetActive(false);
}

bool MobsWaveScreenView::IsShown() const {
  return root_ != nullptr && root_->ActiveSelf();
}

// A path without an element, or an element without a Button, is passed over silently. The handlers
// wired in this file capture the view's address, so a bound view must not be moved or copied in
// place of the original.
void MobsWaveScreenView::OnClick(std::string_view path, std::function<void()> handler) {
  Engine::Ui::Element* element = root_ != nullptr ? root_->Find(path) : nullptr;
  if (auto* button = element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr)
    buttons_.push_back(button->OnClick().Subscribe(std::move(handler)));
}

void MobsWaveScreenView::SetTitle(std::string_view path, int32_t percent) const {
  Engine::Ui::Element* element = root_ != nullptr ? root_->Find(path) : nullptr;
  if (auto* text = element != nullptr ? element->Get<Localization::UI::LocalizationText>() : nullptr)
    text->SetLocalizationArgs(std::to_string(percent));
}

void MobsWaveScreenView::AnimateSlider(std::string_view path, int32_t percent) const {
  Engine::Ui::Element* element = root_ != nullptr ? root_->Find(path) : nullptr;
  auto* slider = element != nullptr ? element->Get<Battle::UI::Controllers::AnimatedSlider>() : nullptr;
  if (slider == nullptr) return;
  // The maximum is set before the animation starts, as the target value is meant against it.
  slider->Setup(kResultMaximum);
  slider->AnimateTo(static_cast<float>(percent));
}

// ---- continue ------------------------------------------------------------------------------------

void MobsWaveContinueView::OnBind() {
  OnClick("Panel/continueButton", [this] {
    Hide();
    display_->ShowHealingView();
  });
  // Exit and close share one handler, so both leave by the same path.
  const auto toReward = [this] {
    Hide();
    display_->ShowRewardView();
  };
  OnClick("Panel/exitButton", toReward);
  OnClick("Panel/closeButton", toReward);
}

void MobsWaveContinueView::Show(bool isLastWave, int32_t resultPercent) {
  display_->PauseGame();
  Activate();
  // Set in both directions, so a button hidden on the last wave comes back when the view is shown
  // for an earlier one.
  if (Engine::Ui::Element* button = root_->Find("Panel/continueButton")) button->SetActive(!isLastWave);
  SetTitle("Panel/title", resultPercent);
  AnimateSlider("Panel/beatOtherPlayers", resultPercent);
}

// ---- healing -------------------------------------------------------------------------------------

void MobsWaveOfferOfHealingView::OnBind() {
  OnClick("Panel/healButton", [this] { Heal(); });
  // Declining reports the closed window with false, for no ad watched, and the run goes on without
  // healing.
  const auto decline = [this] {
    Push(display_->Services(), MW::MobsWaveWinWindowClosedEvent{"resume", false});
    Continue();
  };
  OnClick("Panel/exitButton", decline);
  OnClick("Panel/closeButton", decline);
}

// Takes one of three ways, each ending in Continue: enabled no-ads heals at once and pushes no
// event, no ad manager counts as a refusal, and otherwise the ad's answer decides.
void MobsWaveOfferOfHealingView::Heal() {
  const MobsWaveServices& services = display_->Services();
  // Looks up the battle and hero when it runs, not when it is captured, because the ad may answer
  // later and the hero may be gone by then.
  const auto fullHealth = [] {
    auto* battle = BattleController::Instance();
    if (Player::PlayerController* hero = battle != nullptr ? battle->PlayerController() : nullptr)
      hero->SetFullHealth();
  };
  if (services.noAds && services.noAds->IsEnable()) {
    fullHealth();
    Continue();
    return;
  }
  if (!services.advertisement) {
    Push(services, MW::MobsWaveWinWindowClosedEvent{"resume", false});
    Continue();
    return;
  }
  (void)services.advertisement->TryToShowRewarded(
      kPlacement,
      [this, fullHealth](bool success) {
        // An unsuccessful ad skips only the healing; the event and the return to the run follow
        // either way, so the game is not left paused.
        if (success) fullHealth();
        Push(display_->Services(), MW::MobsWaveWinWindowClosedEvent{"resume", success});
        Continue();
      },
      AdvertisingPlacementType::MobWavesRestorHp, TypeReward::CharacterHealing, 1);
}

// Lifts the pause set by MobsWaveContinueView::Show, which is still on while this offer is up.
void MobsWaveOfferOfHealingView::Continue() {
  Hide();
  display_->SetWaitingPlayerStatus(false);
  display_->UnpauseGame();
}

// ---- reward --------------------------------------------------------------------------------------

void MobsWaveRewardView::OnBind() {
  // A missing reward element is accepted: SetupReward then returns early and the rest of the view
  // still works.
  reward_.Bind(root_->Find("Panel/reward"));
  OnClick("Panel/adsButton", [this] {
    const MobsWaveServices& services = display_->Services();
    // Captures only the view and asks for the services again, since the local reference above ends
    // with the click while the ad may answer later.
    const auto answer = [this](bool success) {
      if (success) display_->CollectExtraReward();
      Push(display_->Services(), MW::MobsWaveWinWindowClosedEvent{"exit", success});
      Leave();
    };
    if (!services.advertisement) {
      answer(false);
      return;
    }
    (void)services.advertisement->TryToShowRewarded(
        kPlacement, answer, AdvertisingPlacementType::MobWavesDoubleReward, TypeReward::Unknown, 1);
  });
  const auto free = [this] {
    Push(display_->Services(), MW::MobsWaveWinWindowClosedEvent{"exit", false});
    Leave();
  };
  OnClick("Panel/freeButton", free);
  OnClick("Panel/closeButton", free);
}

// The slots are filled before the view is activated, so amounts of an earlier run do not appear
// first.
void MobsWaveRewardView::Show() {
  if (const auto& waves = display_->Services().mobsWaves) reward_.SetupReward(waves->CollectedReward());
  Activate();
}

// The arena is left before the pause is lifted, unlike the healing view's Continue, which returns
// to the same run.
void MobsWaveRewardView::Leave() {
  Hide();
  display_->SetWaitingPlayerStatus(false);
  display_->LeaveArena();
  display_->UnpauseGame();
}

// ---- fail ----------------------------------------------------------------------------------------

void MobsWaveFailView::OnBind() {
  // Wired at binding but reads the wave members on the click, so it passes on the values of the
  // latest Show.
  const auto toOffer = [this] { display_->ShowDeathOffer(waveLevel_, waveIndex_, waveProgress_); };
  OnClick("Panel/exitButton", toOffer);
  OnClick("Panel/closeButton", toOffer);
}

void MobsWaveFailView::Show(int32_t waveLevel, int32_t waveIndex, float waveProgress, int32_t resultPercent) {
  waveLevel_ = waveLevel;
  waveIndex_ = waveIndex;
  waveProgress_ = waveProgress;
  display_->PauseGame();
  Activate();
  SetTitle("Panel/title", resultPercent);
  AnimateSlider("Panel/beatOtherPlayers", resultPercent);
}

// ---- death offer ---------------------------------------------------------------------------------

void MobsWaveDeathOfferView::OnBind() {
  reward_.Bind(root_->Find("Panel/reward"));
  OnClick("Panel/applyButton", [this] {
    const MobsWaveServices& services = display_->Services();
    const auto answer = [this](bool success) {
      if (success) display_->CollectExtraReward();
      Close(success);
    };
    if (!services.advertisement) {
      answer(false);
      return;
    }
    (void)services.advertisement->TryToShowRewarded(
        kPlacement, answer, AdvertisingPlacementType::MobWavesDoubleReward, TypeReward::Unknown, 1);
  });
  OnClick("Panel/closeButton", [this] { Close(false); });
}

// The wave values are stored before anything else, because Close may run straight from here and
// sends them in its event.
void MobsWaveDeathOfferView::Show(int32_t waveLevel, int32_t waveIndex, float waveProgress) {
  waveLevel_ = waveLevel;
  waveIndex_ = waveIndex;
  waveProgress_ = waveProgress;
  const auto& waves = display_->Services().mobsWaves;
  // Entries alone are not enough: a reward with amounts 0 and 0 counts as none, while 0 and 3
  // opens the offer. It can become true only when the waves manager exists, which the use of it
  // below relies on.
  bool any = false;
  if (waves)
    for (const auto& [key, amount] : waves->CollectedReward()) any = any || amount > 0;
  if (!any) {
    Close(false);
    return;
  }
  reward_.SetupReward(waves->CollectedReward());
  Activate();
}

// The one way out of the offer, also taken when it never opened; rvDone tells the event's
// listeners whether the ad was completed.
void MobsWaveDeathOfferView::Close(bool rvDone) {
  Push(display_->Services(), MW::MobsWaveDefeatEvent{rvDone, waveLevel_, waveIndex_, waveProgress_});
  Hide();
  display_->SetWaitingPlayerStatus(false);
  display_->UnpauseGame();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views
