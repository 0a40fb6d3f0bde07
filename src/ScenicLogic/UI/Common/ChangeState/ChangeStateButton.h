// Two-state switches: a ChangeStateButton on an element with a Button reads its state from a checker
// when it starts and asks the checker to swap it on every click; listeners on the same element show
// the state. Toggles read the setting when they start and after their own clicks only.
//
// Template: {"type": "Button"}, {"type": "ChangeStateButton", "stateChecker": "Music"} (Music, SoundFx,
// Both or Haptic), {"type": "SceneNodeStateCheckerListener", "activeSceneNode": "On",
// "inactiveSceneNode": "Off"} (paths below the element).
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Common/Reactive/ReactiveProperty.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Audio {
class AudioManager;
}
namespace TW::RH::CoreLogic::Haptic {
class HapticManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::UI::Common::ChangeState {

using StateCallback = std::function<void(bool)>;

class ChangeStateChecker {
 public:
  virtual ~ChangeStateChecker() = default;
  virtual void SwapState(const StateCallback& callback) = 0;
  virtual void GetCurrentState(const StateCallback& callback) = 0;
};

// Music, sound effects or both: a swap raises AudioSettingsChangedEvent with the new state.
class AudioManagerStateChecker : public ChangeStateChecker {
 public:
  AudioManagerStateChecker(std::shared_ptr<CoreLogic::Audio::AudioManager> audioManager,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : audioManager_(std::move(audioManager)), eventManager_(std::move(eventManager)) {}
  void SwapState(const StateCallback& callback) override;
  void GetCurrentState(const StateCallback& callback) override;

 protected:
  [[nodiscard]] virtual bool GetCurrentAudioManagerState(
      const CoreLogic::Audio::AudioManager& audio) const = 0;
  virtual void SwapAudioManagerState(CoreLogic::Audio::AudioManager& audio) = 0;

 private:
  std::shared_ptr<CoreLogic::Audio::AudioManager> audioManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

class MusicStateChecker final : public AudioManagerStateChecker {
 public:
  using AudioManagerStateChecker::AudioManagerStateChecker;

 protected:
  [[nodiscard]] bool GetCurrentAudioManagerState(const CoreLogic::Audio::AudioManager& audio) const override;
  void SwapAudioManagerState(CoreLogic::Audio::AudioManager& audio) override;
};

class SoundFxStateChecker final : public AudioManagerStateChecker {
 public:
  using AudioManagerStateChecker::AudioManagerStateChecker;

 protected:
  [[nodiscard]] bool GetCurrentAudioManagerState(const CoreLogic::Audio::AudioManager& audio) const override;
  void SwapAudioManagerState(CoreLogic::Audio::AudioManager& audio) override;
};

// Active while either switch is on; a swap turns both off when either is on, both on when both are off.
class BothStateChecker final : public AudioManagerStateChecker {
 public:
  using AudioManagerStateChecker::AudioManagerStateChecker;

 protected:
  [[nodiscard]] bool GetCurrentAudioManagerState(const CoreLogic::Audio::AudioManager& audio) const override;
  void SwapAudioManagerState(CoreLogic::Audio::AudioManager& audio) override;
};

// The haptics switch: a swap raises HapticSettingsChangedEvent with the new value.
class HapticStateChecker final : public ChangeStateChecker {
 public:
  HapticStateChecker(std::shared_ptr<CoreLogic::Haptic::HapticManager> hapticManager,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : hapticManager_(std::move(hapticManager)), eventManager_(std::move(eventManager)) {}
  void SwapState(const StateCallback& callback) override;
  void GetCurrentState(const StateCallback& callback) override;

 private:
  std::shared_ptr<CoreLogic::Haptic::HapticManager> hapticManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

// The checker named in a template ("Music", "SoundFx", "Both", "Haptic") over `provider`'s services; none
// for another name or when a service is missing.
[[nodiscard]] std::unique_ptr<ChangeStateChecker> MakeStateChecker(
    CoreLogic::Container::IServiceProvider& provider, const std::string& name);

class ChangeStateButton final : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ChangeStateButton";

  ChangeStateButton() = default;
  // A copy keeps the checker's name only and starts on its own.
  ChangeStateButton(const ChangeStateButton& other) : Widget(other), checkerName_(other.checkerName_) {}
  ChangeStateButton& operator=(const ChangeStateButton&) = delete;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ChangeStateButton>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  // The first tick is the start: the checker is made, clicks are routed and the state is read.
  void Tick(float seconds) override;

  // Current value and every change.
  [[nodiscard]] TW::RH::Common::Reactive::ReactiveProperty<bool>& ActiveState() { return activeState_; }
  [[nodiscard]] bool IsActive() const { return activeState_.Value(); }
  void ChangeState(bool value) { activeState_.SetValue(value); }
  void OnChangeStateRequest();
  // Replaces the checker and reads the state through it (none: clicks do nothing).
  void SetStateChecker(std::unique_ptr<ChangeStateChecker> checker);
  // Sets the checker its name stands for over the game's services.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 private:
  void Start();

  std::string checkerName_;
  std::unique_ptr<ChangeStateChecker> stateChecker_;
  TW::RH::Common::Reactive::ReactiveProperty<bool> activeState_{false};
  Engine::Ui::Subscription click_;
  bool started_ = false;
};

// Shows `activeSceneNode` and hides `inactiveSceneNode` while the button beside it is active, and the
// reverse while it is not.
class SceneNodeStateCheckerListener final : public Engine::Ui::Widget {
 public:
  static constexpr const char* kTypeName = "SceneNodeStateCheckerListener";

  SceneNodeStateCheckerListener() = default;
  SceneNodeStateCheckerListener(const SceneNodeStateCheckerListener&) = default;
  SceneNodeStateCheckerListener& operator=(const SceneNodeStateCheckerListener&) = delete;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<SceneNodeStateCheckerListener>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  // The first tick subscribes to the button's state (delivered at once, then every change).
  void Tick(float seconds) override;
  // Re-applies the button's current value.
  void RecheckState();
  void StateChanged(bool active);

 private:
  std::string activeSceneNode_;
  std::string inactiveSceneNode_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> subscription_;
  Engine::Ui::Fresh<bool> subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::UI::Common::ChangeState
