// Up to N icons that pop up near a point, swing back and fly to a target, to show that something was
// added (energy bought in the upper panel, experience gained in a window). Each authored icon flies at
// most once at a time; icons are reused, never made or destroyed.
//   {"type": "AddItemsController", "target": "../Icon", "allAnimations": ["Fly0", "Fly1"]}
//   {"type": "AddItemsAnimation"} on each icon.
#pragma once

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

namespace TW::RH::ScenicLogic::Meta::UI {

class AddItemsAnimation final : public Engine::Ui::WidgetOf<AddItemsAnimation> {
 public:
  static constexpr const char* kTypeName = "AddItemsAnimation";
  AddItemsAnimation() = default;
  AddItemsAnimation(const AddItemsAnimation&) = default;
  ~AddItemsAnimation() override;

  void Read(const nlohmann::json& fields) override;
  // From around `start` (the screen's centre when none) to `end` (the icon's own place when none).
  void Show(std::optional<TW::RH::Common::Vector2> start, std::optional<TW::RH::Common::Vector2> end,
            Engine::Tween::TweenManager& tweens, Engine::Random& random);
  void Complete();
  [[nodiscard]] bool IsShowing() const { return sequence_.IsActive(); }

  float startEnergyRangeByHeightValue = 0.05f;
  Vector3 startEnergyLocalScale{0.2f, 0.2f, 0.2f};
  float appearTime = 0.5f;

 private:
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

class AddItemsController final : public Engine::Ui::WidgetOf<AddItemsController>,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AddItemsController";
  AddItemsController() = default;
  AddItemsController(const AddItemsController&) = default;

  void Read(const nlohmann::json& fields) override;
  // Services instead of the application root's (tests).
  void Use(std::shared_ptr<Engine::Tween::TweenManager> tweens, std::shared_ptr<Engine::Random> random);
  // Takes what Use did not give.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Show(int32_t amount) { Show(std::nullopt, amount); }
  // The first min(amount, icons) icons fly from around `start` to the target.
  void Show(std::optional<TW::RH::Common::Vector2> start, int32_t amount);
  [[nodiscard]] bool IsShowing() const;
  [[nodiscard]] std::vector<AddItemsAnimation*> AllAnimations() const;

 private:
  std::string targetPath_;
  std::vector<std::string> paths_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Random>> random_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI
