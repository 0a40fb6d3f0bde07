// Put on an interface element that a duel or a run of the mob-wave arena should not show: it is hidden when
// a duel or a run starts and takes back the state it had when it ends (the two never overlap).
//   {"type": "InArenaVisibility"}
#pragma once

#include <memory>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::FakeMultiplayer {
struct StartArenaBattle;
struct FinishArenaBattle;
}  // namespace TW::RH::CoreLogic::FakeMultiplayer

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {
struct MobsWaveRunEvent;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

class InArenaVisibility final : public Engine::Ui::WidgetOf<InArenaVisibility>,
                                public CoreLogic::Events::Receiver,
                                public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "InArenaVisibility";

  InArenaVisibility() = default;
  // A copy takes its own services when attached.
  InArenaVisibility(const InArenaVisibility&) = default;
  ~InArenaVisibility() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // A bus instead of the application root's (tests).
  void Use(std::shared_ptr<CoreLogic::Events::EventManager> bus);

  void OnStartArenaBattle(const CoreLogic::FakeMultiplayer::StartArenaBattle& event);
  void OnFinishArenaBattle(const CoreLogic::FakeMultiplayer::FinishArenaBattle& event);
  void OnMobsWaveRun(const MobsWave::MobsWaveRunEvent& event);

 private:
  void Unsubscribe();
  void Hide();
  void Restore();

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<bool> lastActiveState_ = true;
  Engine::Ui::Fresh<bool> subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
