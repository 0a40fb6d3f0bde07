// The upper panel's energy animations: icons that fly from near the screen's centre to the energy counter
// (on the game's scaled time), and the spend animation that drops its object by a tenth of the screen's
// height (on real time).
//   {"type": "AddEnergyController", "allAddEnergyAnimations": ["Fly0", "Fly1", "Fly2"]}
//   {"type": "AddEnergyAnimation"} on each icon, {"type": "SpendEnergyAnimation"} on the spend object.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine {
class Random;
}

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

// One flying energy icon; its authored place is where it lands, and it is back there after each flight.
class AddEnergyAnimation final : public Engine::Ui::WidgetOf<AddEnergyAnimation> {
 public:
  static constexpr const char* kTypeName = "AddEnergyAnimation";
  AddEnergyAnimation() = default;
  AddEnergyAnimation(const AddEnergyAnimation&) = default;
  ~AddEnergyAnimation() override;

  // Keys: ScenicLogic/Meta/UpperPanel/UpperPanelFields.cpp
  static const Json::Fields<AddEnergyAnimation>& JsonFields();
  void Show(Engine::Tween::TweenManager& tweens, Engine::Random& random);
  void Complete();
  [[nodiscard]] bool IsShowing() const { return sequence_.IsActive(); }

  float startEnergyRangeByHeightValue = 0.05f;
  Vector3 startEnergyLocalScale{0.2f, 0.2f, 0.2f};
  float appearTime = 0.5f;

 private:
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<std::optional<TW::RH::Common::Vector2>> restingPlace_;
};

class AddEnergyController final : public Engine::Ui::WidgetOf<AddEnergyController>,
                                  public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AddEnergyController";
  AddEnergyController() = default;
  AddEnergyController(const AddEnergyController&) = default;

  // Keys: ScenicLogic/Meta/UpperPanel/UpperPanelFields.cpp
  static const Json::Fields<AddEnergyController>& JsonFields();
  // Services instead of the application root's (tests).
  void Use(std::shared_ptr<Engine::Tween::TweenManager> tweens, std::shared_ptr<Engine::Random> random);
  // Takes what Use did not give.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // The first min(amount, authored icons) icons fly, in order.
  void Show(int32_t amount);
  [[nodiscard]] std::vector<AddEnergyAnimation*> AllAddEnergyAnimations() const;

 private:
  void TakeServices();
  std::vector<std::string> paths_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Random>> random_;
};

// Drops its object by a tenth of the screen's height over `tweenDuration` (real time), then calls back.
// The object stays where it ended.
class SpendEnergyAnimation final : public Engine::Ui::WidgetOf<SpendEnergyAnimation>,
                                   public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "SpendEnergyAnimation";
  SpendEnergyAnimation() = default;
  SpendEnergyAnimation(const SpendEnergyAnimation&) = default;
  ~SpendEnergyAnimation() override;

  // Keys: ScenicLogic/Meta/UpperPanel/UpperPanelFields.cpp
  static const Json::Fields<SpendEnergyAnimation>& JsonFields();
  void Use(std::shared_ptr<Engine::Tween::TweenManager> tweens) { tweens_ = std::move(tweens); }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Show(std::function<void()> completed);

  float tweenDuration = 0.5f;

 private:
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Tween> showTween_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
