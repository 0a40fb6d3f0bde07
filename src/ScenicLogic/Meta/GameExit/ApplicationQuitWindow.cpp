/*
 * Shows a short hint on the back key and hides it again by itself. Attaching subscribes to the UI
 * system's back event and hides the view; a press then goes through OnBack to Show, which runs one
 * tween sequence whose end calls DisableView. `isVisible_` is the state they share.
 */
#include "ScenicLogic/Meta/GameExit/ApplicationQuitWindow.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Analytics/AnalyticsWindow.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Meta::GameExit {

void ApplicationQuitWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (const auto ui = provider.GetService<Engine::Ui::UiSystem>())
    back_ = ui->Events().OnBack().Subscribe([this] { OnBack(); });
}

void ApplicationQuitWindow::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  DisableView();
}

void ApplicationQuitWindow::OnBack() {
  const std::string& active = Analytics::AnalyticsWindow::ActiveWindow();
  const bool available =
      std::find(kAvailableWindow.begin(), kAvailableWindow.end(), active) != kAvailableWindow.end();
  // The visible flag stays set until the sequence completes, so presses in between are ignored.
  if (available && !isVisible_) Show();
}

void ApplicationQuitWindow::EnableView() {
  isVisible_ = true;
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(true);
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(1.0f);
}

void ApplicationQuitWindow::DisableView() {
  isVisible_ = false;
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) canvas->SetEnabled(false);
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(0.0f);
}

void ApplicationQuitWindow::Show() {
  EnableView();
  Owner().SetLocalScale(Vector3(startScale, startScale, startScale));
  // A sequence left from an earlier Show would go on writing the same scale and alpha.
  sequence_.Kill();
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  if (!tweens_ || group == nullptr) return;
  sequence_ = tweens_->CreateSequence();
  sequence_.Insert(0.0, Engine::Ui::Scale(*tweens_, Owner(), Vector3(1.0f), duration));
  // With the default timings the scale grows from 0.5 to 1 over 0 to 1.5 s and the alpha falls
  // over 1 to 2 s, so the hint is gone after 2 s.
  sequence_.Insert(fadeDelay, Engine::Ui::Fade(*tweens_, *group, 0.0f, fadeDuration));
  sequence_.SetUpdate(Engine::Tasks::TimeKind::Real);
  sequence_.OnComplete([this] { DisableView(); });
}

}  // namespace TW::RH::ScenicLogic::Meta::GameExit
