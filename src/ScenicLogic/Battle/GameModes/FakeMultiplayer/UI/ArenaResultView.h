// The banner after a duel, on an interface element: the win view for a victory, the lost view for a
// defeat, both hidden again visibilityDurationSec of real time later (also when the element was hidden
// meanwhile).
//   {"type": "ArenaResultView", "winView": "Win", "lostView": "Lost", "visibilityDurationSec": 2.5}
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Events/Receiver.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::FakeMultiplayer {
struct FinishArenaBattle;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

class ArenaResultView final : public Engine::Ui::WidgetOf<ArenaResultView>,
                              public CoreLogic::Events::Receiver,
                              public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ArenaResultView";

  ArenaResultView() = default;
  // A copy takes its own services when attached.
  ArenaResultView(const ArenaResultView&) = default;
  ~ArenaResultView() override;

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<ArenaResultView>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // Services instead of the application root's (tests).
  void Use(std::shared_ptr<CoreLogic::Events::EventManager> bus,
           std::shared_ptr<Engine::Timers::TimerService> timers);

  void OnFinishArenaBattle(const CoreLogic::FakeMultiplayer::FinishArenaBattle& event);
  void DisableAllView();

 private:
  void Unsubscribe();
  void SetViews(bool win, bool lost);

  std::string winView_ = "Win";
  std::string lostView_ = "Lost";
  float visibilityDurationSec_ = 2.5f;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Timers::TimerService>> timers_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> hide_;
  Engine::Ui::Fresh<bool> subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
