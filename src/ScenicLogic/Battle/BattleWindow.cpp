/*
 * Drives a battle window through its life: Init injects services and hides it, SetView attaches
 * its visuals, and ShowRequest and HideRequest each run a prepare, process and finalize sequence.
 * While shown, the window may hold the game's pause and an input block, which both hiding and
 * destruction release.
 */
#include "ScenicLogic/Battle/BattleWindow.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/UI/InputLock.h"

namespace TW::RH::ScenicLogic::Battle {

void BattleWindow::Init(Manager& manager, CoreLogic::Container::IServiceProvider& provider) {
  manager_ = &manager;
  Injection::ScenicInjector::InjectComponent(provider, *this);
  GetGameObject().SetActive(false);
}

void BattleWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  pauseManager_ = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
  stateProvider_ = provider.GetService<CoreLogic::StateLoading::IStateProvider>();
  inputLock_ = provider.GetService<ScenicLogic::UI::InputLock>();
}

Engine::Ui::Element* BattleWindow::View() const {
  // The parent owns the view and may destroy it first; the expired token then keeps the stale
  // pointer from being used.
  return viewLife_.expired() ? nullptr : view_;
}

Engine::Ui::Canvas* BattleWindow::Canvas() const {
  Engine::Ui::Element* view = View();
  return view ? view->Get<Engine::Ui::Canvas>() : nullptr;
}

void BattleWindow::SetView(std::unique_ptr<Engine::Ui::Element> view, Engine::Ui::Element& parent) {
  DestroyView();
  // Set by hand because OnEnable and OnDisable pass on later changes only.
  view->SetActive(GetGameObject().ActiveInHierarchy() && !IsDestroyed());
  view_ = &parent.Adopt(std::move(view));
  viewLife_ = view_->LifeToken();
}

void BattleWindow::ShowRequest(const std::shared_ptr<Types::IWindowData>& /*data*/) {
  PrepareForShowing();
  ProcessShow();
  FinalizeShowing();
  PlaySound();
}

void BattleWindow::PlaySound() {
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
}

void BattleWindow::HideRequest() {
  // A repeated request stops here, so WindowHided and the save happen once per showing.
  if (!shown_) return;
  PrepareForHiding();
  ProcessHide();
  FinalizeHiding();
  if (!keepAlive_ && !IsDestroyed()) GetGameObject().Destroy();
}

void BattleWindow::PrepareForShowing() {
  // Showing an already shown window keeps the existing hold, so one release is enough.
  if (IsNeedToPauseGame() && pauseManager_ && !pauseHold_) pauseHold_ = pauseManager_->HoldPause();
  shown_ = true;
  GetGameObject().SetActive(true);
}

void BattleWindow::FinalizeHiding() {
  // Cleared before the signal, so a listener that calls HideRequest returns at once.
  shown_ = false;
  GetGameObject().SetActive(false);
  pauseHold_.reset();
  inputHold_.reset();
  WindowHided.Emit(*this);
  if (stateProvider_) stateProvider_->Save(true);
}

void BattleWindow::BlockInput() {
  if (inputLock_ && !inputHold_) inputHold_ = inputLock_->Block();
}

void BattleWindow::OnEnable() {
  if (Engine::Ui::Element* view = View()) view->SetActive(true);
}

void BattleWindow::OnDisable() {
  if (Engine::Ui::Element* view = View()) view->SetActive(false);
}

void BattleWindow::OnDestroy() {
  shown_ = false;
  // A window destroyed while shown skips FinalizeHiding, so its holds must be dropped here or they
  // would outlast the showing.
  pauseHold_.reset();
  inputHold_.reset();
  DestroyView();
}

void BattleWindow::DestroyView() {
  if (Engine::Ui::Element* view = View()) view->Destroy();
  view_ = nullptr;
  viewLife_.reset();
}

}  // namespace TW::RH::ScenicLogic::Battle
