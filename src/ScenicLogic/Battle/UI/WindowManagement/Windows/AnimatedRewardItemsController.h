// The looping punch of the claimable rewards on a bar: one endless sequence that, after `delayTime`,
// pauses `animationInterval` before each item that wants to be animated and plays that item's tween.
// Put it beside the controller of the bar's items:
//   {"type": "AnimatedRewardItemsController", "animationInterval": 0.3, "delayTime": 0.15}
// It runs on real time, as the windows that host it pause the game.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class IAnimatedRewardItem {
 public:
  virtual ~IAnimatedRewardItem() = default;
  // The item's tween when it wants to be animated now; none otherwise.
  [[nodiscard]] virtual std::optional<Engine::Tween::Tween> TryAnimate(
      Engine::Tween::TweenManager& tweens) = 0;
  // Puts the item back at rest.
  virtual void ResetView() = 0;
};

// The punch of a claimable chest: its scale and its z rotation shaken together, on real time.
struct ChestPunch {
  float animTime = 0.6f;
  Vector3 animScale{0.3f, 0.3f, 0.0f};
  int32_t animScaleVibrato = 1;
  float animScaleElasticity = 10.0f;
  Vector3 animRotate{0.0f, 0.0f, 15.0f};
  int32_t animRotateVibrato = 3;
  float animRotateElasticity = 10.0f;
};
[[nodiscard]] Engine::Tween::Sequence PunchChest(Engine::Tween::TweenManager& tweens,
                                                 Engine::Ui::Element& chest, const ChestPunch& punch);

class AnimatedRewardItemsController final : public Engine::Ui::WidgetOf<AnimatedRewardItemsController>,
                                            public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AnimatedRewardItemsController";

  AnimatedRewardItemsController() = default;
  // A copy keeps the authored timings; its items are handed to it again.
  AnimatedRewardItemsController(const AnimatedRewardItemsController&) = default;
  ~AnimatedRewardItemsController() override {
    delay_.Kill();
    sequence_.Kill();
  }

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<AnimatedRewardItemsController>& JsonFields();
  // The tween manager instead of the application root's (tests).
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Use(std::shared_ptr<Engine::Tween::TweenManager> tweens) { tweens_ = std::move(tweens); }
  void Inject(IAnimatedRewardItem& item) { items_.push_back(&item); }
  // Stops the running loop and builds it again from the items that want to be animated now.
  void UpdateAnimations();
  // Kills the loop and puts every item at rest.
  void StopAnimation();
  [[nodiscard]] bool IsAnimating() const { return delay_.IsActive() || sequence_.IsActive(); }

  float animationInterval = 0.3f;
  float delayTime = 0.15f;

 private:
  void StartLoop();

  Engine::Ui::Fresh<std::vector<IAnimatedRewardItem*>> items_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> delay_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
