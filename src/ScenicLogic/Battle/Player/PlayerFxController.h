// The hero's effects: level-up, heal, resurrection, the node shown while the ultimate runs, the step dust
// and a rim flash on his material when he is hit. Every effect is optional; without one its operation
// does nothing, except that the resurrection still calls back.
//
// Events pushed: BattleLevelUpFxFinishedEvent (as the level-up effect starts).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::Player {

class PlayerFxController final : public Characters::CharacterFxController, public IPlayerFxController {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.PlayerFxController";
  static constexpr std::string_view RimScale = "_RimScale";
  // The rim value at the moment of a hit; it eases back to 0.
  static constexpr float kRimFlash = -0.5f;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PlayerFxController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void Init(bool value) override;
  // The base hit effect, then the rim flash.
  void OnDamageReceived(CoreLogic::Equipment::WeaponType weaponType) override;
  void ShowHeal() override;
  void ShowLevelUp() override;
  void NotifyLevelUpFxFinished();
  void ShowResurrection(std::function<void()> finished) override;
  void ShowUltimateEffect() override;
  void HideUltimateEffect() override;
  void StopEffects();

  [[nodiscard]] float RimValue() const;

 protected:
  void OnAwake() override;

 private:
  void SetRim(float value);

  Engine::Handle<Engine::Particles::ParticleSystem> levelUp_;
  Engine::Handle<Engine::Particles::ParticleSystem> healEffect_;
  Engine::Handle<Engine::Particles::ParticleSystem> resurectionEffect_;
  Engine::Handle<Engine::Particles::ParticleSystem> getCrystallEffect_;
  Engine::Handle<Engine::Particles::ParticleSystem> stepsDustEffect_;
  Engine::Handle<Engine::GameObject> ultimateEffect_;
  float highlightDelay_ = 0.0f;
  float highlightDuration_ = 0.3f;
  Engine::Handle<Engine::Rendering::MeshRenderer> rimMaterial_;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
