// The screen's vignette while the ultimate runs: it fades in to `activeAlpha` when the ultimate starts
// and out to 0 when it stops, whoever raises those records, each fade `duration` seconds of game time.
// It subscribes when created and never unsubscribes: a destroyed vignette no longer receives.
//
// Fields: "vignette" (path of the image in the interface tree), "activeAlpha", "duration".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Abilities/AbilitiesEvents.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Ui {
class Element;
class Graphic;
class UiSystem;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

class UltimateVignette final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "ScenicLogic.Battle.UI.Controllers.UltimateVignette";

  // Keys: ScenicLogic/Battle/UI/Controllers/ControllersFields.cpp
  static const Json::Fields<UltimateVignette>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Fades to `activeAlpha` (true) or to 0 (false); a new fade replaces a running one.
  void Animation(bool active);
  void OnStartUltimateAbility(const Abilities::StartUltimateAbility&) { Animation(true); }
  void OnStopUltimateAbility(const Abilities::StopUltimateAbility&) { Animation(false); }

  // The vignette's image; none before the interface is built or after it is gone.
  [[nodiscard]] Engine::Ui::Graphic* Vignette();

 protected:
  void OnAwake() override;

 private:
  std::string vignettePath_;
  float activeAlpha_ = 0.6f;
  float duration_ = 0.3f;

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Engine::Ui::Element* element_ = nullptr;
  std::weak_ptr<const void> life_;
  Engine::Tween::Tween fade_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
