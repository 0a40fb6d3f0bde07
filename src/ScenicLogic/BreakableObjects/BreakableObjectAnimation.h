// The clips of a breakable object, played by name on the game's clock. The default clip ("Break") throws
// the object's child pieces apart and shrinks them over `breakDuration` seconds, then sends the animation
// event "DeactivateObject" to the object's IAnimationEventReceiver components; "Init" cuts a running break
// and puts every piece back where it was authored.
//
// A scene component. Fields: "breakDuration" (seconds), "spread" (how far the pieces fly, world units).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectReference.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::BreakableObjects {

class BreakableObjectAnimation final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.BreakableObjects.BreakableObjectAnimation";
  static constexpr std::string_view DefaultClipName = "Break";
  static constexpr std::string_view InitClipName = "Init";
  static constexpr std::string_view EndOfBreakEvent = "DeactivateObject";

  // Keys: ScenicLogic/BreakableObjects/BreakableObjectsFields.cpp
  static const Json::Fields<BreakableObjectAnimation>& JsonFields();

  float breakDuration = 0.45f;
  float spread = 0.7f;

  void Awake() override;
  void OnDestroy() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The default clip.
  void Play() { Play(DefaultClipName); }
  // "Break" or "Init"; another name does nothing.
  void Play(std::string_view clip);
  [[nodiscard]] bool IsPlaying() const { return tween_.IsActive(); }

 private:
  struct Piece {
    Engine::Handle<Engine::GameObject> object;
    Vector3 position{0.0f};
    Vector3 scale{1.0f};
    TW::RH::Common::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void Pose(float t);
  void EndBreak();

  std::vector<Piece> pieces_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Tween tween_;
};

}  // namespace TW::RH::ScenicLogic::BreakableObjects
