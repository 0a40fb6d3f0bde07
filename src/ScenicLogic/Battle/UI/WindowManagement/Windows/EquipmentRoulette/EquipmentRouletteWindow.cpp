/*
 * Hosts the roulette wheel and the prize card and connects them to input blocking, audio and the
 * frame update. OnCreated builds the card and then the panel, which reports back through hooks; a
 * finished spin reaches the card by way of ShowReward. Showing resets the panel, Update drives it
 * frame by frame, and hiding interrupts it. The panel exists only when both the wheel element and
 * the roulette service were found, so the other methods check for it.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/EquipmentRouletteWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette {

EquipmentRouletteWindow::EquipmentRouletteWindow() = default;
EquipmentRouletteWindow::~EquipmentRouletteWindow() = default;

void EquipmentRouletteWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  services_.roulette = provider.GetService<CoreLogic::Roulette::RouletteManager>();
  services_.bus = provider.GetService<CoreLogic::Events::EventManager>();
  services_.localization = provider.GetService<Localization::LocalizationManager>();
  services_.tweens = provider.GetService<Engine::Tween::TweenManager>();
  content_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
}

void EquipmentRouletteWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // A local copy takes the icons, so the card and the panel get them while services_ stays as
  // injected. Without content_ the icons stay unset.
  RoulettePanel::Services services = services_;
  if (content_) services.icons = GameResources::AtlasSpritesResource::Load(*content_, resources_, log_.get());
  if (Engine::Ui::Element* reward = view->Find(reward_)) {
    rewardView_ = std::make_unique<RouletteRewardOpenView>(*reward);
    rewardView_->Inject(services);
    rewardView_->Initialize();
  }
  // The hooks that capture this call into the window, which owns the panel and so outlives it. The
  // two audio hooks look the controller up on each call and stay silent when there is none.
  RoulettePanel::Hooks hooks{
      [this](bool block) { block ? BlockInput() : UnblockInput(); },
      [](bool on) {
        Audio::AudioController* audio = Audio::AudioController::Instance();
        if (audio == nullptr) return;
        if (on) {
          audio->PlaySoundLoop(Audio::UISounds::FortuneTellerWheel);
        } else {
          audio->StopSound();
        }
      },
      [this](const std::shared_ptr<const CoreLogic::Rewards::RewardItems>& reward) { ShowReward(reward); },
      [] {
        if (Audio::AudioController* audio = Audio::AudioController::Instance())
          audio->PlaySound(Audio::UISounds::NpcAcept);
      }};
  if (Engine::Ui::Element* wheel = view->Find(wheel_); wheel && services.roulette)
    panel_ = std::make_unique<RoulettePanel>(*wheel, slots_, settings_, services, std::move(hooks),
                                             GetWorld().GetRandom());
  Engine::Ui::Element* back = view->Find(backButton_);
  if (auto* button = back ? back->Get<Engine::Ui::Button>() : nullptr)
    back_ = button->OnClick().Subscribe([this] { HideRequest(); });
}

void EquipmentRouletteWindow::PlaySound() {
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::NpcStart);
}

void EquipmentRouletteWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  if (panel_) panel_->ResetFullView();
}

void EquipmentRouletteWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  // Interrupt silences a turning wheel and gives input back, which the chain would otherwise do
  // only at its end; no Update reaches the panel once the window is no longer shown.
  if (panel_) panel_->Interrupt();
  if (rewardView_ && rewardView_->IsShown()) rewardView_->Hide();
}

void EquipmentRouletteWindow::OnDestroy() {
  // The panel and the card keep plain references to elements of the view, so both go before the
  // base class cleans up.
  panel_.reset();
  rewardView_.reset();
  back_ = {};
  BattleWindowOf::OnDestroy();
}

void EquipmentRouletteWindow::Update() {
  if (!IsShown() || !panel_) return;
  const Engine::Application* application = Injection::SingletonHost::Current().application;
  // Without an application object the window counts as focused, so the wheel still turns.
  const bool focused = application == nullptr || application->IsFocused();
  // Unscaled time, because this window pauses the game and the wheel has to move meanwhile.
  panel_->Tick(GetWorld().GetTime().UnscaledDeltaTime(), focused);
}

void EquipmentRouletteWindow::ShowReward(
    const std::shared_ptr<const CoreLogic::Rewards::RewardItems>& reward) {
  // No close action is passed: closing the card only hides it, and the wheel window stays open.
  if (rewardView_ && reward) rewardView_->Show(*reward, nullptr);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette
