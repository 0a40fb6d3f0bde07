// The pause window: lists the abilities taken in the run and resumes the game when closed by its continue
// button or the back key. It pauses the game while shown; it fades in and out on real time and lets the
// game go on only once the fade-out has finished.
//
// Template fields ("window": {"fields": {...}}): "continueButton" and "abilitiesPanel" (paths in the
// view), "body" (the element that scales in), "fade" ({"duration", "startScale"}), "iconsResource" (an
// icon table by ability id; may be empty). The view's root carries a CanvasGroup. The template keeps the
// window alive ("keepAlive": true): it finishes hiding after its fade-out.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Pause/AbilitiesPanel.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Ui {
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::Engine::Tween {
class TweenManager;
}  // namespace TW::RH::Engine::Tween

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}  // namespace TW::RH::ScenicLogic::Localization

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class PauseWindow final : public BattleWindowOf<Types::PauseWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.PauseWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<PauseWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] const Pause::AbilitiesPanel& Panel() const { return panel_; }

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void ProcessHide() override;
  void FinalizeHiding() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] Engine::Ui::Button* ContinueButton() const;
  // The back key while shown: closes the window when its continue button could (taken either way).
  bool OnBack();

  std::string continueButton_ = "Panel/continueButton";
  std::string abilitiesPanel_ = "Panel/AbilitiesPanel";
  std::string body_ = "Panel";
  ScenicLogic::Common::Animation::WindowFadeAnimation windowFadeAnimation_;
  std::string iconsResource_;

  Pause::AbilitiesPanel panel_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  Engine::Ui::Subscription continue_;
  Engine::Ui::Subscription back_;
  bool hiding_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
