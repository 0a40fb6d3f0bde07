/*
 * Decides what the entry window offers from the state of the mob-wave rules and carries out the
 * player's choice. OnCreated wires the buttons, and each showing sets the offers and the start
 * button afresh, since runs and purchases change them. A purchase takes the currency first, then
 * applies the reward, refreshes the offer and announces the items in a popup event. Starting a run
 * hands over to the scene's mode controller and closes the window.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/Views/MobsWaveEnterWindow.h"

#include <exception>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views {

namespace {
constexpr int32_t kLevelsAboveTheTop = 10;
}  // namespace

void MobsWaveEnterWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // The base window takes its own services first; this override adds to them and does not replace
  // them.
  BattleWindowOf::InjectServices(provider);
  mobsWaves_ = provider.GetService<CoreLogic::GameModes::MobsWave::MobsWavesManager>();
  currency_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

Engine::Ui::Element* MobsWaveEnterWindow::At(const std::string& path) const {
  return View() != nullptr ? View()->Find(path) : nullptr;
}

// Subscriptions are kept in members so that they last as long as the window. A button missing from
// the template is skipped and the others still work.
void MobsWaveEnterWindow::OnCreated() {
  const auto button = [this](const std::string& path) {
    Engine::Ui::Element* element = At(path);
    return element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr;
  };
  if (auto* start = button(startButton_)) start_ = start->OnClick().Subscribe([this] { StartBattle(); });
  if (auto* close = button(closeButton_)) close_ = close->OnClick().Subscribe([this] { HideRequest(); });
  if (auto* buy = button(loserOffer_ + "/buyButton"))
    buyLoser_ = buy->OnClick().Subscribe([this] { Buy(false); });
  if (auto* buy = button(winnerOffer_ + "/buyButton"))
    buyWinner_ = buy->OnClick().Subscribe([this] { Buy(true); });
}

void MobsWaveEnterWindow::ProcessShow() {
  SetupOffers();
  SetupStartButton();
}

void MobsWaveEnterWindow::SetupOffers() {
  if (!mobsWaves_) return;
  // The container hides both offers until a run has been played; within it exactly one is switched
  // on, by the outcome of the last try.
  if (Engine::Ui::Element* offers = At(offersContainer_)) offers->SetActive(mobsWaves_->IsAlreadyPlayed());
  const bool winner = mobsWaves_->IsLastTrySuccessful();
  if (Engine::Ui::Element* offer = At(winnerOffer_)) offer->SetActive(winner);
  if (Engine::Ui::Element* offer = At(loserOffer_)) offer->SetActive(!winner);
  SetupOffer(winner ? winnerOffer_ : loserOffer_, winner);
}

// Uses mobsWaves_ without a check, so callers must have made sure it is set. It also runs again
// after each purchase.
void MobsWaveEnterWindow::SetupOffer(const std::string& offer, bool winner) {
  const auto [currency, cost] = winner ? mobsWaves_->GetWinnerOfferData() : mobsWaves_->GetLoserOfferData();
  if (Engine::Ui::Element* text = At(offer + "/cost"))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(std::to_string(cost));
  if (Engine::Ui::Element* icon = At(offer + "/icon"))
    if (auto* image = icon->Get<Engine::Ui::Image>()) {
      // A currency without an icon must not stop the setup, as the cost and the buy button still
      // have to be right.
      try {
        image->SetSprite(currencyIcons_.Get(currency, GameResources::CurrencyViewPlacement::Default));
      } catch (const std::exception&) {
        image->SetSprite("");
      }
    }
  // Reflects the balance at this moment only; the spending itself is tested again in Buy.
  if (Engine::Ui::Element* buy = At(offer + "/buyButton"))
    if (auto* button = buy->Get<Engine::Ui::Button>())
      button->SetInteractable(currency_ && currency_->CanSpend(currency, cost));
}

void MobsWaveEnterWindow::SetupStartButton() {
  if (!mobsWaves_) return;
  int32_t needed = 0;
  const bool withinLevel = mobsWaves_->IsEnoughCharacterLevelToNextWave(needed);
  const bool allBanked = mobsWaves_->AllWavesCompleted();
  if (Engine::Ui::Element* start = At(startButton_))
    if (auto* button = start->Get<Engine::Ui::Button>()) button->SetInteractable(withinLevel && !allBanked);
  Engine::Ui::Element* text = At(notEnoughLevelText_);
  if (text == nullptr) return;
  // With every wave banked no level would help, so the level reported by the rules is replaced by
  // one above the track's top: a top of 50 gives 60, and without a progression the number is 10.
  if (allBanked) {
    const auto* progression = battle_ ? battle_->Progression() : nullptr;
    needed = (progression != nullptr ? progression->MaxLevel() : 0) + kLevelsAboveTheTop;
  }
  if (auto* localized = text->Get<Localization::UI::LocalizationText>())
    localized->SetLocalizationArgs(std::to_string(needed));
  // The exact opposite of the start button's condition, so the player sees either a usable button
  // or the reason it is off.
  text->SetActive(allBanked || !withinLevel);
}

void MobsWaveEnterWindow::Buy(bool winner) {
  if (!mobsWaves_ || !currency_) return;
  const auto [currency, cost] = winner ? mobsWaves_->GetWinnerOfferData() : mobsWaves_->GetLoserOfferData();
  // The price is paid before the reward is applied, so a failed payment returns with nothing
  // granted.
  if (!currency_->TryToSpendCurrency(currency, cost)) return;
  auto items = winner ? mobsWaves_->ApplyWinnerOfferReward() : mobsWaves_->ApplyLoserOfferReward();
  // The balance has dropped, so the cost and the buy button are worked out again for a possible
  // next purchase.
  SetupOffer(winner ? winnerOffer_ : loserOffer_, winner);
  if (eventManager_ && items)
    eventManager_->PushEvent(CoreLogic::Rewards::RewardPopupEvent{std::move(items), false, {}, {}});
}

void MobsWaveEnterWindow::StartBattle() {
  if (MobsWaveController* mode = MobsWaveController::Instance()) mode->StartBattle();
  // Closes the window even when the scene has no mode controller.
  HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views
