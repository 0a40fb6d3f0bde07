/*
 * Runs one visit to the fortune teller's wheels. PrepareForShowing hands the stage's requests to
 * the two panels, ProcessShow launches the first panel that can be shown, and Update ticks the
 * active ones. A finished wheel comes back through a hook to FortuneFinished, which either slides
 * on to the special wheel or closes the visit. InjectServices has to run before OnCreated, because
 * the panels are built there from the gathered services.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FortuneTellerWindow.h"

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "Engine/Application.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/UiTweens.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

using CoreLogic::BattleLogic::LuckyWheel::LuckyWheelType;
using FortuneTeller::FortuneTellerPanel;

void FortuneTellerWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  fortuneTellerManager_ = provider.GetService<CoreLogic::FortuneTeller::FortuneTellerManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  ads_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  // The panels work with raw pointers, so this follows the lookups above; the shared pointers held
  // by the window keep the objects alive.
  services_ = {battleManager_.get(), fortuneTellerManager_.get(), eventManager_.get(), localization_.get(),
               ads_.get()};
}

void FortuneTellerWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // Both panels get the same hooks. The first two capture this, which ties them to the window that
  // owns the panels; the sound hook looks the audio controller up on each call.
  FortuneTellerPanel::Hooks hooks{
      [this](const FortuneTellerPanel::Request& request) { FortuneFinished(request); },
      [this](bool block) { block ? BlockInput() : UnblockInput(); },
      [](bool on) {
        Audio::AudioController* audio = Audio::AudioController::Instance();
        if (audio == nullptr) return;
        if (on) {
          audio->PlaySoundLoop(Audio::UISounds::FortuneTellerWheel);
        } else {
          audio->StopSound();
        }
      }};
  // A path that finds no element leaves its panel null, so each later use checks for that.
  if (Engine::Ui::Element* panel = view->Find(defaultFortune_))
    defaultPanel_ =
        std::make_unique<FortuneTellerPanel>(*panel, false, wheelRadius_, settings_, services_, hooks);
  if (Engine::Ui::Element* panel = view->Find(adsFortune_))
    adsPanel_ = std::make_unique<FortuneTellerPanel>(*panel, true, wheelRadius_, settings_, services_, hooks);
  animation_.Create(view, tweens_.get(), timers_, animationSettings_);
}

void FortuneTellerWindow::PlaySound() {
  PlayOfferingSound(Audio::UISounds::NpcStart);
}

bool FortuneTellerWindow::CanShowSpecialWheel() const {
  return fortuneTellerManager_ && fortuneTellerManager_->CanShowSpecialWheel();
}

void FortuneTellerWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  closing_ = false;
  // Both panels are reset before the early return below, so this happens even when there is no
  // stage or character control to take requests from.
  for (auto* panel : {defaultPanel_.get(), adsPanel_.get()}) {
    if (panel != nullptr) panel->ResetData();
  }
  const auto* stage = battleManager_ ? battleManager_->CurrentStageData() : nullptr;
  auto* npcControl = battleManager_ ? battleManager_->NpcControl() : nullptr;
  if (stage == nullptr || npcControl == nullptr) return;
  for (const auto& request : npcControl->TakeFortuneTellers(stage->StageData.ID)) {
    if (!request) continue;
    // A later request for the same wheel replaces the earlier one.
    auto* panel = request->WheelType == LuckyWheelType::Special ? adsPanel_.get() : defaultPanel_.get();
    if (panel != nullptr) panel->Setup(request);
  }
}

// The free wheel goes first when both panels have something to show; the special one opens the
// visit only if the free one cannot and the manager allows it. The forced move puts the container
// in place without a slide, wherever the last visit left it.
void FortuneTellerWindow::ProcessShow() {
  if (defaultPanel_ && defaultPanel_->CanBeShowed()) {
    defaultPanel_->Root().SetActive(true);
    if (adsPanel_) adsPanel_->Root().SetActive(false);
    defaultPanel_->Launch();
    SetActivePanel(DefaultPanelIndex, true);
  } else if (adsPanel_ && adsPanel_->CanBeShowed() && CanShowSpecialWheel()) {
    adsPanel_->Root().SetActive(true);
    if (defaultPanel_) defaultPanel_->Root().SetActive(false);
    adsPanel_->Launch();
    SetActivePanel(AdsPanelIndex, true);
  } else {
    // Nothing to spin: the visit ends at once.
    if (battleManager_) battleManager_->OnLuckyWheelClosed();
    // This path returns before the opening animation starts and plays no closing sound.
    HideRequest();
    return;
  }
  animation_.Start();
}

void FortuneTellerWindow::Update() {
  if (!IsShown()) return;
  // The window pauses the game, so the wheels run on unscaled time, which a zero time scale does
  // not stop.
  const float seconds = GetWorld().GetTime().UnscaledDeltaTime();
  const Engine::Application* application = Injection::SingletonHost::Current().application;
  // With no application registered the game counts as focused.
  const bool focused = application == nullptr || application->IsFocused();
  for (auto* panel : {defaultPanel_.get(), adsPanel_.get()}) {
    if (panel != nullptr && panel->Root().ActiveInHierarchy()) panel->Tick(seconds, focused);
  }
}

// Shifts the container left by its own width per index and keeps its height: at a width of 700,
// index 0 gives x = 0 and index 1 gives x = -700. A slide still running is killed first, or it
// would go on pulling the container to its old target. Without a tween manager the move is
// immediate.
void FortuneTellerWindow::SetActivePanel(int32_t index, bool force) {
  Engine::Ui::Element* container = View() ? View()->Find(panelsContainer_) : nullptr;
  if (container == nullptr) return;
  const TW::RH::Common::Vector2 target{-container->Size().x * static_cast<float>(index),
                                       container->AnchoredPosition().y};
  tween_.Kill();
  if (force || !tweens_) {
    container->SetAnchoredPosition(target);
    return;
  }
  tween_ = Engine::Ui::AnchorMove(*tweens_, *container, target, SlideSeconds);
  tween_.SetEase(Engine::Tween::Ease::InOutQuad).SetUpdate(Engine::Tween::TimeKind::Real);
}

// Called by a panel when its wheel is done; an empty request counts as the free wheel. Only a free
// wheel can lead on to the special one, so the special wheel never launches itself again.
void FortuneTellerWindow::FortuneFinished(const FortuneTellerPanel::Request& request) {
  if (closing_) return;
  const bool special = request && request->WheelType == LuckyWheelType::Special;
  if (!special && adsPanel_ && adsPanel_->CanBeShowed() && CanShowSpecialWheel()) {
    adsPanel_->Root().SetActive(true);
    adsPanel_->Launch();
    SetActivePanel(AdsPanelIndex, false);
    return;
  }
  // Set before the effects and the closing, so a further call from a panel returns at the top and
  // the rules hear of the end once.
  closing_ = true;
  if (defaultPanel_) defaultPanel_->AddEffect();
  if (special && adsPanel_) adsPanel_->AddEffect();
  CloseVisit();
}

void FortuneTellerWindow::CloseVisit() {
  if (battleManager_) battleManager_->OnLuckyWheelClosed();
  PlayOfferingSound(Audio::UISounds::NpcAcept);
  HideRequest();
}

void FortuneTellerWindow::OnDestroy() {
  // The slide and the opening animation are stopped before the base teardown, so neither goes on
  // moving the view during it.
  tween_.Kill();
  animation_.Reset();
  BattleWindowOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
