// The HUD button that fires the hero's ultimate. A click disables the button, starts the countdown over
// it for `ultimateDuration` + `cooldown` seconds, starts the ultimate, stops it `ultimateDuration`
// seconds later and enables the button `cooldown` seconds after that. Every wait is real time, counted
// in the per-frame update, so the ultimate and its cooldown run on while the game is paused. Destroyed
// while the ultimate runs, it stops the ultimate, so no stat keeps its boost.
//
// Fields: "ultimateButton" (path of the button in the interface tree), "ultimateCooldown" (a reference to
// the countdown), "ultimateAbility" (the ultimate's record), "ultimateDuration" and "cooldown" (seconds).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/Abilities/UltimateAbility.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateCooldown.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Ui {
class Button;
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

class UltimateButtonController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "ScenicLogic.Battle.UI.Controllers.UltimateButtonController";

  enum class Phase : uint8_t { Ready, Active, Cooldown };

  // Keys: ScenicLogic/Battle/UI/Controllers/ControllersFields.cpp
  static const Json::Fields<UltimateButtonController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnUltimateButtonClick();

  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  [[nodiscard]] Abilities::UltimateAbility& Ability() { return ultimateAbility_; }
  [[nodiscard]] Engine::Ui::Button* UltimateButton() const;

 private:
  void StartUltimate();
  // Moves through the phases whose time is over.
  void Advance();
  void SetButtonEnabled(bool enabled);

  std::string buttonPath_;
  Engine::Handle<UltimateCooldown> ultimateCooldown_;
  Abilities::UltimateAbility ultimateAbility_;
  int32_t ultimateDuration_ = 5;
  int32_t cooldown_ = 10;

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  Engine::Ui::Element* buttonElement_ = nullptr;
  std::weak_ptr<const void> buttonLife_;
  Engine::Ui::Subscription click_;
  Phase phase_ = Phase::Ready;
  // Real seconds since the current phase began.
  double elapsed_ = 0.0;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
