// The arrow near the hero that points the way to the next gate worth opening: of the gates found on the
// stage, the one with the lowest required level (ties in found order) whose name is not visited yet and
// whose level the hero has reached. Every opened gate is recorded as visited (the tutorial's saved set), so
// an opened gate is never pointed at again, even though gates close again at every scene load. When no
// gate is left the arrow hides, as it does while the hero is off the stage (in a dungeon's room or a side
// mode's arena). The direction is level: heights are ignored.
//
// Gates are looked up once, on the first frame after the component starts and again after every stage
// load (each load builds the stage's gates anew).
//
// A scene component on the hero. Fields: "Arrow" (the object shown, hidden and turned; its own position is
// not the origin, this component's is).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic {
class Gate;
struct StageLoadedEvent;
namespace Battle {
struct OpenGate;
}
namespace Tutorial {
class TutorialManager;
}
}  // namespace TW::RH::ScenicLogic

namespace TW::RH::ScenicLogic::UI {

class NavigationArrow final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.UI.NavigationArrow";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<NavigationArrow>& JsonFields();

  Engine::Handle<Engine::GameObject> Arrow;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
                 std::shared_ptr<Tutorial::TutorialManager> tutorialManager,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Retargets for the current hero level (the argument is not used).
  void FindNotVisitedGate(int32_t level);
  void OnOpenGate(const Battle::OpenGate& event);

  // The gate pointed at; empty while the arrow is hidden.
  [[nodiscard]] const std::optional<std::string>& CurrentGateName() const { return currentGateName_; }
  [[nodiscard]] const std::optional<Vector3>& GatePoint() const { return gatePoint_; }

 private:
  void OnStageLoaded(const StageLoadedEvent& event);

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Tutorial::TutorialManager> tutorialManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Connection levelUp_;
  std::vector<Engine::Handle<Gate>> gates_;
  bool gatesFound_ = false;
  std::optional<std::string> currentGateName_;
  std::optional<Vector3> gatePoint_;
  // A gate is left to point at.
  bool pointing_ = false;
};

}  // namespace TW::RH::ScenicLogic::UI
