// The markers of the location map: a sprite over a place of the chapter, shown while the map is open and
// the place is opened on the map (no gate required, or the required gate visited). Markers register with
// the map while enabled. A glowing marker also lights its glow when its place asks for attention.
//
// Scene values: "_requiredToShowGate" (a Gate, optional), "_spriteRenderer", "_transform" (the part scaled
// while pressed), "_finalScale", "_scaleDuration"; a glowing marker adds "_glowEffect" (an object).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::LocationMap {
class LocationMapController;
class MapTeleportButton;
}  // namespace TW::RH::ScenicLogic::LocationMap
namespace TW::RH::ScenicLogic::Tutorial {
class TutorialManager;
}

namespace TW::RH::ScenicLogic::LocationMap::Markers {

class LocationMapMarker : public Injection::InjectableSceneBehaviour {
 public:
  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationMapMarker>& JsonFields();

  // A marker that takes more services calls this first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void OnEnable() override;
  void OnDisable() override;

  // Markers keep upright on the map unless they say otherwise.
  [[nodiscard]] virtual bool IsRotating() const { return true; }
  virtual void Show();
  virtual void Hide();

  // No gate is required, or the required gate was visited.
  [[nodiscard]] bool IsOpenedOnMap() const;
  // The press look: towards `_finalScale`, or back to 1, over `_scaleDuration` real seconds (the map
  // pauses the game), ending a press look still running first.
  void Squeeze();
  void Unsqueeze();
  void Rotate();
  [[nodiscard]] Engine::Rendering::SpriteRenderer* Sprite() const { return spriteRenderer_.Get(); }

 protected:
  // The button's press and release play the press look; `onClick` takes its click.
  void Listen(MapTeleportButton& button, std::function<void()> onClick);
  void StopListening();
  [[nodiscard]] const Tutorial::TutorialManager* TutorialManager() const { return tutorial_.get(); }
  // Asks the map window for a paid teleport to `target` at the definitions' cost under `costKey`;
  // nothing without a target.
  void RequestTeleport(Engine::Transform* target, std::string_view costKey, std::string_view locationType);

 private:
  void ScaleTo(float scale);
  [[nodiscard]] LocationMapController* Controller() const;

  Engine::Handle<Gate> requiredToShowGate_;
  Engine::Handle<Engine::Rendering::SpriteRenderer> spriteRenderer_;
  Engine::Handle<Engine::Transform> transform_;
  float finalScale_ = 0.9f;
  float scaleDuration_ = 0.15f;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Tutorial::TutorialManager> tutorial_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defs_;
  Engine::Tween::Tween press_;
  Connection click_;
  Connection up_;
  Connection down_;
};

class GlowLocationMapMarker : public LocationMapMarker {
 public:
  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<GlowLocationMapMarker>& JsonFields();

  void Show() override;
  void Hide() override;
  [[nodiscard]] virtual bool IsGlowActive() const = 0;
  [[nodiscard]] Engine::GameObject* Glow() const { return glowEffect_.Get(); }

 protected:
  // The glow follows IsGlowActive.
  void UpdateGlow();

 private:
  Engine::Handle<Engine::GameObject> glowEffect_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
