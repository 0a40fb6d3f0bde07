// A counter of one currency's balance: when the balance changes it counts from the shown amount to the
// new one (500 a second, at most 1 s, after 0.1 s, on real time so that it also runs while paused).
// Subclasses pick where the balance comes from; the battle HUD's reads the wallet.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Currency/ICurrencyProvider.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::UI::Currency {

class CurrencyPanel : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr int64_t AnimationSpeed = 500;
  static constexpr float MaxAnimationDuration = 1.0f;
  static constexpr float StartDelay = 0.1f;

  // Takes what it does not hold yet: a panel made before the rules takes their wallet at its start.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  void Initialize();
  void Repaint();
  // Holds a running count back by `seconds` from now (until a flying-currency animation arrives).
  void SetDelay(float seconds);
  void OnCurrencyStateChange() { Repaint(); }
  [[nodiscard]] int64_t GenerateCurrencyCounterText() const;

  [[nodiscard]] int64_t ShownAmount() const { return currencyAmount_; }
  [[nodiscard]] Engine::Ui::Text* CounterText() const;

  CoreLogic::Currency::CurrencyType currencyType = CoreLogic::Currency::CurrencyType::Soft;
  // Path of the counter's label from an interface root ("BattleHud/CurrencyPanel/Amount").
  std::string currencyCounterText;

 protected:
  [[nodiscard]] virtual std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> SelectCurrencyProvider() = 0;
  // The game's wallet; none before the rules exist.
  [[nodiscard]] const std::shared_ptr<CoreLogic::Currency::CurrencyManager>& Wallet() const {
    return wallet_;
  }

 private:
  void StartCount(int64_t target, float delay);
  void ShowAmount();

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> wallet_;
  std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> currencyProvider_;
  Engine::Ui::Element* counter_ = nullptr;
  std::weak_ptr<const void> counterLife_;
  int64_t currencyAmount_ = 0;
  int64_t target_ = 0;
  Engine::Tween::Tween tween_;
  Connection changed_;
};

// The battle HUD's counter, over the player's wallet.
class BattleCurrencyPanel final : public CurrencyPanel {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.UI.Currency.BattleCurrencyPanel";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<BattleCurrencyPanel>& JsonFields();

  // Where tests put the wallet; the wallet of the application root when unset.
  std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> wallet;

 protected:
  [[nodiscard]] std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> SelectCurrencyProvider() override;
};

}  // namespace TW::RH::ScenicLogic::UI::Currency
