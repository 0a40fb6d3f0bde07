// A gate of the chapter world. Its object carries the trigger volume (on the "PlayerTrigger" layer) and,
// below it, whatever stands in the hero's way. Once the hero's level reaches `requireLevelForOpen` the
// gate's meshes take the highlighted material; walking in then opens it: the opening animator is
// enabled, the gate's own object goes off (and with it the obstacle) and OpenGate {GateName} is raised.
// Below the level, walking in shows the require-level popup; leaving, and every level-up, hides it.
// A negative level never opens by level and ignores the hero. Opening is not saved: every scene load
// starts with the gate closed.
//
// Scene values: "requireLevelForOpen", "animationController" (an Animator, optional), "gateMeshes" (its
// renderers; left empty, every MeshRenderer below the gate), "highlightedMaterial".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Object.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic {

class Gate final : public Injection::InjectableSceneBehaviour, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Gate";
  static constexpr std::string_view PlayerTag = "Player";

  // Keys: ScenicLogic/ScenicLogicFields.cpp
  static const Json::Fields<Gate>& JsonFields();

  int32_t requireLevelForOpen = 0;
  Engine::Handle<Engine::Animation::Animator> animationController;
  std::vector<Engine::Handle<Engine::Rendering::MeshRenderer>> gateMeshes;
  Engine::Rendering::Material highlightedMaterial;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnTriggerExit(Engine::Physics::Collider& other) override;

  // Highlights the meshes when `level` reaches the gate's; always hides the popup.
  void OnLevelUp(int32_t level);
  void OpenGate();

  // The name of the gate's GateRoot (on its object or a parent); empty without one.
  [[nodiscard]] const std::string& GateName() const { return gateName_; }
  [[nodiscard]] int32_t RequireLevelForOpen() const { return requireLevelForOpen; }
  [[nodiscard]] bool IsGateOpenedByLevel() const;
  [[nodiscard]] bool IsHighlighted() const { return highlighted_; }

 private:
  [[nodiscard]] int32_t HeroLevel() const;

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Connection levelUp_;
  std::string gateName_;
  bool highlighted_ = false;
};

}  // namespace TW::RH::ScenicLogic
