/*
 * Routes the continue button and the back key to the same hide request, and puts a fade-out
 * between that request and the base class's end of hiding. InjectServices has to run before
 * OnCreated, which uses the stored services to load icons and take the back key. While a fade-out
 * runs, `hiding_` turns away further attempts to close; the fade's callback or the next showing
 * clears it.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/PauseWindow.h"

#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"
#include "Engine/KeptAssets.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void PauseWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  resources_ = provider.GetService<Engine::Resources>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

Engine::Ui::Button* PauseWindow::ContinueButton() const {
  Engine::Ui::Element* element = View() ? View()->Find(continueButton_) : nullptr;
  return element ? element->Get<Engine::Ui::Button>() : nullptr;
}

void PauseWindow::OnCreated() {
  if (Engine::Ui::Button* button = ContinueButton())
    continue_ = button->OnClick().Subscribe([this] { HideRequest(); });
  std::shared_ptr<GameResources::IconsResources> icons;
  if (resources_ && !iconsResource_.empty())
    icons = Engine::LoadKept<GameResources::IconsResources>(*resources_, iconsResource_);
  if (ui_) back_ = ui_->Events().TakeBack([this] { return View(); }, [this] { return OnBack(); });
  if (Engine::Ui::Element* panel = View() ? View()->Find(abilitiesPanel_) : nullptr)
    panel_.Init(*panel, std::move(icons), tweens_, localization_);
}

// Returning false leaves the key untaken when the window is not shown. Once it is shown the result
// is true even if nothing closes, for example during the fade-out.
bool PauseWindow::OnBack() {
  if (!IsShown()) return false;
  const Engine::Ui::Canvas* canvas = Canvas();
  const Engine::Ui::Button* button = ContinueButton();
  if (hiding_ || canvas == nullptr || !canvas->Enabled() || button == nullptr || !button->Interactable())
    return true;
  HideRequest();
  return true;
}

void PauseWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // A flag left set by a fade-out that never reached its callback would make FinalizeHiding return
  // at once and the window could not close.
  hiding_ = false;
  Engine::Ui::Element* view = View();
  auto* group = view ? view->Get<Engine::Ui::CanvasGroup>() : nullptr;
  Engine::Ui::Element* body = view ? view->Find(body_) : nullptr;
  if (tweens_ && group && body) windowFadeAnimation_.ProcessShow(*tweens_, *group, *body);
}

void PauseWindow::ProcessShow() {
  CoreLogic::BattleLogic::Abilities::AbilitySystem* abilities =
      battleManager_ ? battleManager_->AbilitySystem() : nullptr;
  if (abilities != nullptr) panel_.Set(abilities->AppliedAbilities());
}

void PauseWindow::ProcessHide() {
  panel_.StopAnimation();
}

void PauseWindow::FinalizeHiding() {
  Engine::Ui::Element* view = View();
  auto* group = view ? view->Get<Engine::Ui::CanvasGroup>() : nullptr;
  Engine::Ui::Element* body = view ? view->Find(body_) : nullptr;
  // A second call during the fade must neither start another fade nor finish the hiding early.
  if (hiding_) return;
  // With nothing to animate no callback would ever arrive, so the hiding ends here at once.
  if (!tweens_ || !group || !body) {
    BattleWindowOf::FinalizeHiding();
    return;
  }
  // The game goes on only once the window has faded out.
  hiding_ = true;
  if (Engine::Ui::Button* button = ContinueButton()) button->SetInteractable(false);
  windowFadeAnimation_.ProcessHide(*tweens_, *group, *body, [this] {
    hiding_ = false;
    if (Engine::Ui::Button* button = ContinueButton()) button->SetInteractable(true);
    BattleWindowOf::FinalizeHiding();
  });
}

void PauseWindow::OnDestroy() {
  // The fade's callback captures this window, so the fade is stopped before the teardown goes on.
  windowFadeAnimation_.Stop();
  continue_ = {};
  back_ = {};
  BattleWindowOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
