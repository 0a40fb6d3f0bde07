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

#include "Common/Json/JsonFields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcWindowAnimationController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BaseAbilitySelectionWindow.h"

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

class AngelWindow final : public BaseAbilitySelectionWindow<Types::AngelWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.AngelWindow";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AngelWindow>(Field("animation", &AngelWindow::animationSettings_));
    return fields;
  }

  [[nodiscard]] CoreLogic::BattleLogic::AbilityHolder Holder() const override {
    return CoreLogic::BattleLogic::AbilityHolder::Angel;
  }
  void AbilitySelected(const std::string& abilityId) override;
  [[nodiscard]] OfferingCharacters::NpcWindowAnimationController* AnimationController() const {
    return animation_.Controller();
  }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PlaySound() override;
  void ProcessShow() override;

 private:
  OfferingCharacters::NpcWindowAnimationController::Settings animationSettings_;
  OfferingWindowAnimation animation_;
};

class DemonWindow final : public BaseAbilitySelectionWindow<Types::DemonWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.DemonWindow";
  static constexpr std::string_view _localization_key_exchange = "Window_devil_exchange";
  static constexpr float PriceFactor = 0.2f;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using W = DemonWindow;
    static const auto fields =
        MakeFields<W>(Field("animation", &W::animationSettings_), Field("dealText", &W::dealText_),
                      Field("declineButton", &W::declineButton_));
    return fields;
  }

  // The health the deal costs a hero of `maxHealth`: a fifth of it, truncated.
  [[nodiscard]] static int32_t Price(float maxHealth);

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  [[nodiscard]] CoreLogic::BattleLogic::AbilityHolder Holder() const override {
    return CoreLogic::BattleLogic::AbilityHolder::Demon;
  }
  void AbilitySelected(const std::string& abilityId) override;
  // The player refuses the deal: nothing is applied and the window closes.
  void DeclineDeal();
  [[nodiscard]] OfferingCharacters::NpcWindowAnimationController* AnimationController() const {
    return animation_.Controller();
  }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PlaySound() override;
  void ProcessShow() override;

 private:
  OfferingCharacters::NpcWindowAnimationController::Settings animationSettings_;
  std::string dealText_ = "Panel/dealText";
  std::string declineButton_ = "Panel/declineButton";
  OfferingWindowAnimation animation_;
  Engine::Ui::Subscription decline_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
