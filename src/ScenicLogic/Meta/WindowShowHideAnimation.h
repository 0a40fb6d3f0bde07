// A window's appearance and disappearance as awaitable plays: the owner awaits the show between
// switching the window on and making it interactable, and the hide between making it non-interactable
// and switching it off; `Stop` ends a running play at once, in its end state.
//
// `ImmersionShowHideAnimation` grows the target to (1, 1, 1) while its group fades in, and shrinks it
// to the settings' scale while it fades out, over the settings' duration, from wherever the target is.
// It runs on real time, so a window that pauses the game (time scale 0) still opens and closes.
#pragma once

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Tween.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine::Ui {
class CanvasGroup;
class Element;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta {

class WindowShowHideAnimation {
 public:
  virtual ~WindowShowHideAnimation() = default;
  [[nodiscard]] virtual Engine::Tasks::Task<> PlayShowAnimationAsync() = 0;
  [[nodiscard]] virtual Engine::Tasks::Task<> PlayHideAnimationAsync() = 0;
  virtual void Stop() = 0;
};

class ImmersionShowHideAnimation final : public WindowShowHideAnimation {
 public:
  // Authored on the window that owns the animation.
  struct Settings {
    float duration = 0.2f;  // seconds
    Vector3 scale{0.2f, 0.2f, 1.0f};
    float alpha = 0.2f;  // kept for authoring; the animation does not read it

    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] Vector3 Scale() const { return scale; }
    [[nodiscard]] float Alpha() const { return alpha; }
    // {"duration": 0.2, "scale": [0.2, 0.2, 1], "alpha": 0.2}, read as widgets' templates are.
    // Keys: ScenicLogic/Meta/MetaFields.cpp
    static const Json::Fields<Settings>& JsonFields();
  };

  // The target and its group must outlive the animation; `settings` is copied and must not be none
  // (std::invalid_argument "settings cannot be null").
  ImmersionShowHideAnimation(Engine::Tween::TweenManager& tweens, Engine::Tasks::TaskScheduler& scheduler,
                             Engine::Ui::Element& targetRect, Engine::Ui::CanvasGroup& targetCanvas,
                             const Settings* settings);
  ImmersionShowHideAnimation(const ImmersionShowHideAnimation&) = delete;
  ImmersionShowHideAnimation& operator=(const ImmersionShowHideAnimation&) = delete;
  // A play still awaited ends, where it is.
  ~ImmersionShowHideAnimation() override;

  [[nodiscard]] Engine::Tasks::Task<> PlayShowAnimationAsync() override;
  [[nodiscard]] Engine::Tasks::Task<> PlayHideAnimationAsync() override;
  // Completes the latest play (the target jumps to its end state); nothing when none ran.
  void Stop() override;

 private:
  Engine::Tasks::Task<> PlayAsync(Vector3 scale, float alpha);

  Engine::Tween::TweenManager& tweens_;
  Engine::Tasks::TaskScheduler& scheduler_;
  Engine::Ui::Element& targetRect_;
  Engine::Ui::CanvasGroup& targetCanvas_;
  Settings settings_;
  Engine::Tween::Sequence sequence_;
};

}  // namespace TW::RH::ScenicLogic::Meta
