// The tutorial's pointers: the arrow that points at a button (an interface widget under the clicked-object
// reporter it points at), the arrow and the text that stand in the world, and the arrow above a character
// not visited yet. Their animations run on real time, so they go on while a window pauses the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/ObjectReference.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Tutorial {

class TutorialManager;
class ActionWorldArrow;
class ActionWorldText;

// On the select arrow's root: from its first frame it sits one above the highest sort order among the
// canvases above it and pulses (scale to (0.85, 1.2, 1) and 30 units down, 0.9 s, elastic-in, back and
// forth without end). Fields: "rectArrow" (the path of the arrow's element below this one; empty: this one).
class TutorialSelectArrow final : public Engine::Ui::WidgetOf<TutorialSelectArrow>,
                                  public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TutorialSelectArrow";
  static constexpr double Duration = 0.9;

  TutorialSelectArrow() = default;
  TutorialSelectArrow(const TutorialSelectArrow&) = default;
  TutorialSelectArrow& operator=(const TutorialSelectArrow&) = delete;
  ~TutorialSelectArrow() override { StopAnimation(); }

  void Read(const nlohmann::json& fields) override;
  void Tick(float seconds) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void PlayAnimation();
  void StopAnimation();
  [[nodiscard]] bool IsPlaying() const { return sequence_.IsActive(); }

 private:
  std::string rectArrow_;
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

// The arrow an ActionWorldArrow places: its picture bobs from local z -0.5 to 0.5 over 1 s and back, and
// fades out (0.5 s) while the hero stands in its trigger. Fields: "arrowRenderer" (the picture).
class TutorialWorldArrow final : public Engine::Component,
                                 public Engine::Physics::IContactReceiver,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Tutorial.TutorialWorldArrow";
  static constexpr float PositionOffsetZ = 0.5f;
  static constexpr double MoveDuration = 1.0;
  static constexpr double FadeDuration = 0.5;

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialWorldArrow>& JsonFields();

  Engine::Handle<Engine::Rendering::SpriteRenderer> arrowRenderer;

  void SetTutorialAction(const ActionWorldArrow& action);
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnTriggerExit(Engine::Physics::Collider& other) override;
  void OnDestroy() override;

 private:
  void FadeTo(float alpha);

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Tween move_;
  Engine::Tween::Tween fade_;
};

// The text an ActionWorldText places, translated into the current language. Fields: "textMesh".
class TutorialWorldText final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Tutorial.TutorialWorldText";

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialWorldText>& JsonFields();

  Engine::Handle<Engine::Rendering::WorldLabel> textMesh;

  void SetTutorialAction(const ActionWorldText& action);
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 private:
  std::shared_ptr<Localization::LocalizationManager> localization_;
};

// The arrow above a character (a child of the character's object): gone at once when the character was
// visited, in this run or an earlier one; else it bobs (world y `from` to `to` over `duration` seconds and
// back) until the hero enters its trigger, which records the visit and removes it. With `lookAtCamera`
// the picture turns to the main camera after each frame's update.
class NpcArrow final : public Injection::InjectableSceneBehaviour, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "ScenicLogic.Tutorial.NpcArrow";

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<NpcArrow>& JsonFields();

  float from = 1.0f;
  float to = 2.0f;
  float duration = 1.0f;
  bool lookAtCamera = true;
  Engine::Handle<Engine::GameObject> arrowSprite;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<TutorialManager> tutorialManager);

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnDestroy() override;

 private:
  [[nodiscard]] std::string CharacterName() const;

  std::weak_ptr<TutorialManager> tutorial_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Tween bob_;
  Engine::Handle<Engine::Rendering::SceneCamera> camera_;
};

}  // namespace TW::RH::ScenicLogic::Tutorial
