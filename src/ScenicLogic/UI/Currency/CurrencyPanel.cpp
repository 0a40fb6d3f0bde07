/*
 * Keeps a label in step with a currency balance by counting towards each new amount. Start finds
 * the label, picks the provider and shows the first balance without a count. Later changes go
 * through Repaint to StartCount, which replaces the running tween. currencyAmount_ is the amount
 * on show and target_ the one being counted to.
 */
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::UI::Currency {

void CurrencyPanel::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!ui_) ui_ = provider.GetService<Engine::Ui::UiSystem>();
  if (!tweens_) tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (!localization_) localization_ = provider.GetService<Localization::LocalizationManager>();
  if (!wallet_) wallet_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
}

Engine::Ui::Text* CurrencyPanel::CounterText() const {
  // The token is also expired when no label was ever found, so this one test covers both cases
  // before counter_ is used.
  return counterLife_.expired() ? nullptr : counter_->Get<Engine::Ui::Text>();
}

void CurrencyPanel::Start() {
  // The lookup needs ui_ to be set by now, as the injection below comes after it.
  if (ui_ && !currencyCounterText.empty()) {
    counter_ = ui_->Find(currencyCounterText);
    if (counter_ != nullptr) counterLife_ = counter_->LifeToken();
  }
  // Has to come before SelectCurrencyProvider, which may return the wallet that is taken here.
  if (!localization_ || !wallet_) Injection::ScenicInjector::Inject(*this);
  currencyProvider_ = SelectCurrencyProvider();
  if (currencyProvider_)
    changed_ = currencyProvider_->CurrencyAmountChanged().Connect([this] { OnCurrencyStateChange(); });
  Initialize();
}

int64_t CurrencyPanel::GenerateCurrencyCounterText() const {
  return currencyProvider_ ? currencyProvider_->GetCurrencyAmount(currencyType) : 0;
}

void CurrencyPanel::ShowAmount() {
  Engine::Ui::Text* text = CounterText();
  if (text == nullptr) return;
  if (localization_) text->SetFont(localization_->CurrentFontName());
  text->SetValue(CoreLogic::Currency::CurrencyManager::ConvertCurrency(currencyAmount_));
}

void CurrencyPanel::Initialize() {
  currencyAmount_ = GenerateCurrencyCounterText();
  target_ = currencyAmount_;
  ShowAmount();
}

void CurrencyPanel::StartCount(int64_t target, float delay) {
  tween_.Kill();
  target_ = target;
  if (!tweens_) {
    currencyAmount_ = target;
    ShowAmount();
    return;
  }
  // Time follows distance: from 100 to 350 is 250 / 500 = 0.5 s, while from 0 to 2000 would be 4 s
  // and is cut to 1 s.
  const double distance = static_cast<double>(std::llabs(currencyAmount_ - target));
  const double seconds =
      std::min(distance / static_cast<double>(AnimationSpeed), static_cast<double>(MaxAnimationDuration));
  auto count = tweens_->To<float>([this] { return static_cast<float>(currencyAmount_); },
                                  [this](const float& value) {
                                    // Fractions are dropped on the way, so 349.8 shows as 349.
                                    currencyAmount_ = static_cast<int64_t>(std::trunc(value));
                                    ShowAmount();
                                  },
                                  static_cast<float>(target), seconds);
  count.SetEase(Engine::Tween::Ease::Linear);
  auto sequence = tweens_->CreateSequence();
  sequence.AppendInterval(delay).Append(count);
  sequence.SetUpdate(Engine::Tween::TimeKind::Real);
  tween_ = sequence;
}

void CurrencyPanel::Repaint() {
  const int64_t amount = GenerateCurrencyCounterText();
  if (amount == currencyAmount_) return;
  StartCount(amount, StartDelay);
}

void CurrencyPanel::SetDelay(float seconds) {
  // Works on a count already under way, so the balance change must come first. The count starts
  // again from the amount on show to the same target, with its duration worked out anew.
  if (!tween_.IsActive()) return;
  StartCount(target_, seconds);
}

// The tween and the connection both call back into this panel, so both must be cut before it goes
// away.
void CurrencyPanel::OnDestroy() {
  tween_.Kill();
  changed_.Disconnect();
}

std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> BattleCurrencyPanel::SelectCurrencyProvider() {
  // Read once, in Start, so a wallet set later has no effect.
  if (wallet) return wallet;
  return Wallet();
}

}  // namespace TW::RH::ScenicLogic::UI::Currency
