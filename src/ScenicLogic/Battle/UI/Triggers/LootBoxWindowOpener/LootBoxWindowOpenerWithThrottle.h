// A HUD button that opens the shop window on a fixed list of sections. It lets the first click through
// and drops the clicks of the next second (`ConstDefaults.Throttle.Click`), so a double click opens the
// window once. With "hasScaledTime" that second runs on the game's clock (it stands still while a window
// pauses the game), otherwise on real time.
//
// Template: {"type": "LootBoxWindowOpenerWithThrottle", "buttonToOpenWindow": "", "shopTypes": [0],
//  "hasScaledTime": false} ("buttonToOpenWindow" is a path below the element; empty: the element's own
//  button).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "CoreLogic/Shop/ShopType.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}

namespace TW::RH::ScenicLogic::Battle::UI::Triggers::LootBoxWindowOpener {

class LootBoxWindowOpenerWithThrottle final : public Engine::Ui::Widget,
                                              public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "LootBoxWindowOpenerWithThrottle";

  LootBoxWindowOpenerWithThrottle() = default;
  LootBoxWindowOpenerWithThrottle(const LootBoxWindowOpenerWithThrottle&) = default;
  LootBoxWindowOpenerWithThrottle& operator=(const LootBoxWindowOpenerWithThrottle&) = delete;
  ~LootBoxWindowOpenerWithThrottle() override = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LootBoxWindowOpenerWithThrottle>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LootBoxWindowOpenerWithThrottle>& JsonFields();
  // The first tick is the start step: it takes the bus and the timers and listens to the button.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;

  // Raises the shop window's request on `shopTypes`, closing the active window.
  void OpenWindow(const std::vector<CoreLogic::Shop::ShopType>& shopTypes) const;

  [[nodiscard]] const std::vector<CoreLogic::Shop::ShopType>& ShopTypes() const { return shopTypes_; }

 private:
  void Start();
  void OnClick();

  std::string buttonToOpenWindow_;
  std::vector<CoreLogic::Shop::ShopType> shopTypes_;
  bool hasScaledTime_ = false;

  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<bool> throttled_ = false;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Timers::TimerService>> timers_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> click_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> release_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers::LootBoxWindowOpener
