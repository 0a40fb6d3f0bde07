// The two windows that offer abilities for nothing: the angel's gift (two abilities, one to take) and the
// demon's deal (an ability whose price, a fifth of the hero's maximum health, the rules take when it is
// applied; the deal may be declined). Both open with the characters' window animation and their own
// sounds, and a banner names the chosen ability after they close.
//
// Template fields ("window": {"fields": {...}}): "animation" (NpcWindowAnimationController settings); the
// demon also "dealText" and "declineButton" (paths in the view). The opening moves "Panel/title",
// "Backdrop" and the body "Panel" (which carries a CanvasGroup).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Audio/UISounds.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcWindowAnimationController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BaseAbilitySelectionWindow.h"

namespace TW::RH::Engine::Tween {
class TweenManager;
}  // namespace TW::RH::Engine::Tween

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// The opening animation over a window's view, and its sounds.
class OfferingWindowAnimation {
 public:
  // Builds the controller over `view` (none without a view or a tween service).
  void Create(Engine::Ui::Element* view, Engine::Tween::TweenManager* tweens,
              std::shared_ptr<Engine::Timers::TimerService> timers,
              const OfferingCharacters::NpcWindowAnimationController::Settings& settings);
  void Start() {
    if (controller_) controller_->StartSAnimations();
  }
  void Reset() { controller_.reset(); }
  [[nodiscard]] OfferingCharacters::NpcWindowAnimationController* Controller() const {
    return controller_.get();
  }

 private:
  std::unique_ptr<OfferingCharacters::NpcWindowAnimationController> controller_;
};

// Plays one of the interface's sounds (nothing without an audio controller).
void PlayOfferingSound(Audio::UISounds sound);

// What the angel's and the demon's windows share: the opening animation, the characters' show sound, and
// after a choice the banner and the acceptance sound.
template <class TData>
class OfferingCharacterWindow : public BaseAbilitySelectionWindow<TData> {
  using Base = BaseAbilitySelectionWindow<TData>;

 public:
  void AbilitySelected(const std::string& abilityId) override {
    if (abilityId.empty() || !this->Interactable() || !this->IsShown()) return;
    Base::AbilitySelected(abilityId);
    this->parts_.ShowChosen(abilityId);
    PlayOfferingSound(Audio::UISounds::NpcAcept);
  }
  [[nodiscard]] OfferingCharacters::NpcWindowAnimationController* AnimationController() const {
    return animation_.Controller();
  }

 protected:
  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<OfferingCharacterWindow>& BaseFields();

  void OnCreated() override {
    Base::OnCreated();
    animation_.Create(this->View(), this->parts_.tweens.get(), this->parts_.timers, animationSettings_);
  }
  void OnDestroy() override {
    animation_.Reset();
    Base::OnDestroy();
  }
  void PlaySound() override { PlayOfferingSound(Audio::UISounds::NpcStart); }
  void ProcessShow() override {
    Base::ProcessShow();
    animation_.Start();
  }

 private:
  OfferingCharacters::NpcWindowAnimationController::Settings animationSettings_;
  OfferingWindowAnimation animation_;
};

class AngelWindow final : public OfferingCharacterWindow<Types::AngelWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.AngelWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<AngelWindow>& JsonFields();

  [[nodiscard]] CoreLogic::BattleLogic::AbilityHolder Holder() const override {
    return CoreLogic::BattleLogic::AbilityHolder::Angel;
  }
};

class DemonWindow final : public OfferingCharacterWindow<Types::DemonWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.DemonWindow";
  static constexpr std::string_view _localization_key_exchange = "Window_devil_exchange";
  static constexpr float PriceFactor = 0.2f;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<DemonWindow>& JsonFields();

  // The health the deal costs a hero of `maxHealth`: a fifth of it, truncated.
  [[nodiscard]] static int32_t Price(float maxHealth);

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  [[nodiscard]] CoreLogic::BattleLogic::AbilityHolder Holder() const override {
    return CoreLogic::BattleLogic::AbilityHolder::Demon;
  }
  // The player refuses the deal: nothing is applied and the window closes.
  void DeclineDeal();

 protected:
  void OnCreated() override;

 private:
  std::string dealText_ = "Panel/dealText";
  std::string declineButton_ = "Panel/declineButton";
  Engine::Ui::Subscription decline_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
