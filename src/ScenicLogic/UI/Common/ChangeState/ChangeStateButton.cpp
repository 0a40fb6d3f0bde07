/*
 * Connects a toggle in the interface to the audio and haptic switches. A click runs
 * OnChangeStateRequest, the checker flips its manager's switch and hands the value back through a
 * callback into ChangeState, and the listener's subscription to ActiveState then switches the two
 * elements. The settings stay in the managers, and the button holds just a copy for display. The
 * audio checkers share one swap sequence and differ in the two hooks that read and flip the
 * switches.
 */
#include "ScenicLogic/UI/Common/ChangeState/ChangeStateButton.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::UI::Common::ChangeState {

// The order is flip, report, announce: the callback has already run when the event is pushed. The
// value is read again from the manager for both, so they get what it holds after the flip. Without
// an audio manager nothing happens, not even the callback; without an event manager only the event
// is left out.
void AudioManagerStateChecker::SwapState(const StateCallback& callback) {
  if (!audioManager_) return;
  SwapAudioManagerState(*audioManager_);
  GetCurrentState(callback);
  if (eventManager_)
    eventManager_->PushEvent(AudioSettingsChangedEvent{GetCurrentAudioManagerState(*audioManager_)});
}

void AudioManagerStateChecker::GetCurrentState(const StateCallback& callback) {
  if (callback && audioManager_) callback(GetCurrentAudioManagerState(*audioManager_));
}

bool MusicStateChecker::GetCurrentAudioManagerState(const CoreLogic::Audio::AudioManager& audio) const {
  return audio.MusicEnabled();
}

void MusicStateChecker::SwapAudioManagerState(CoreLogic::Audio::AudioManager& audio) {
  audio.SetMusicEnabled(!audio.MusicEnabled());
}

bool SoundFxStateChecker::GetCurrentAudioManagerState(const CoreLogic::Audio::AudioManager& audio) const {
  return audio.SoundFxEnabled();
}

void SoundFxStateChecker::SwapAudioManagerState(CoreLogic::Audio::AudioManager& audio) {
  audio.SetSoundFxEnabled(!audio.SoundFxEnabled());
}

bool BothStateChecker::GetCurrentAudioManagerState(const CoreLogic::Audio::AudioManager& audio) const {
  return audio.MusicEnabled() || audio.SoundFxEnabled();
}

void BothStateChecker::SwapAudioManagerState(CoreLogic::Audio::AudioManager& audio) {
  // Read once before either setter runs, because the first call can change the answer for the
  // second. With music on and effects off, on is true and both go off; the next swap turns both
  // on, so the earlier mix does not come back.
  const bool on = GetCurrentAudioManagerState(audio);
  audio.SetMusicEnabled(!on);
  audio.SetSoundFxEnabled(!on);
}

void HapticStateChecker::SwapState(const StateCallback& callback) {
  if (!hapticManager_) return;
  hapticManager_->SetHapticEnabled(!hapticManager_->HapticEnabled());
  GetCurrentState(callback);
  if (eventManager_) eventManager_->PushEvent(HapticSettingsChangedEvent{hapticManager_->HapticEnabled()});
}

void HapticStateChecker::GetCurrentState(const StateCallback& callback) {
  if (callback && hapticManager_) callback(hapticManager_->HapticEnabled());
}

std::unique_ptr<ChangeStateChecker> MakeStateChecker(CoreLogic::Container::IServiceProvider& provider,
                                                     const std::string& name) {
  // A missing event manager does not stop a checker from being made, since the checkers test it
  // before pushing.
  const auto bus = provider.GetService<CoreLogic::Events::EventManager>();
  if (name == "Haptic") {
    auto haptics = provider.GetService<CoreLogic::Haptic::HapticManager>();
    return haptics ? std::make_unique<HapticStateChecker>(std::move(haptics), bus) : nullptr;
  }
  auto audio = provider.GetService<CoreLogic::Audio::AudioManager>();
  if (!audio) return nullptr;
  if (name == "Music") return std::make_unique<MusicStateChecker>(std::move(audio), bus);
  if (name == "SoundFx") return std::make_unique<SoundFxStateChecker>(std::move(audio), bus);
  if (name == "Both") return std::make_unique<BothStateChecker>(std::move(audio), bus);
  return nullptr;
}

void ChangeStateButton::Tick(float) {
  if (!started_) Start();
}

void ChangeStateButton::Start() {
  // Set first, so the start runs once even when the element has no Button; the state is then still
  // read, only without clicks.
  started_ = true;
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnChangeStateRequest(); });
  Injection::ScenicInjector::Inject(*this);
}

void ChangeStateButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  SetStateChecker(MakeStateChecker(provider, checkerName_));
}

void ChangeStateButton::SetStateChecker(std::unique_ptr<ChangeStateChecker> checker) {
  stateChecker_ = std::move(checker);
  if (stateChecker_) stateChecker_->GetCurrentState([this](bool value) { ChangeState(value); });
}

void ChangeStateButton::OnChangeStateRequest() {
  if (stateChecker_) stateChecker_->SwapState([this](bool value) { ChangeState(value); });
}

void SceneNodeStateCheckerListener::Tick(float) {
  if (subscribed_) return;
  subscribed_ = true;
  if (auto* state = Owner().Get<ChangeStateButton>())
    subscription_ = state->ActiveState().Subscribe([this](const bool& active) { StateChanged(active); });
}

void SceneNodeStateCheckerListener::RecheckState() {
  if (const auto* state = Owner().Get<ChangeStateButton>()) StateChanged(state->IsActive());
}

// An empty path switches nothing, whatever ElementAt returns for it, so a listener can drive just
// one of the two elements.
void SceneNodeStateCheckerListener::StateChanged(bool active) {
  if (auto* on = ScenicLogic::Common::UI::ElementAt(Owner(), activeSceneNode_);
      on && !activeSceneNode_.empty())
    on->SetActive(active);
  if (auto* off = ScenicLogic::Common::UI::ElementAt(Owner(), inactiveSceneNode_);
      off && !inactiveSceneNode_.empty())
    off->SetActive(!active);
}

}  // namespace TW::RH::ScenicLogic::UI::Common::ChangeState
