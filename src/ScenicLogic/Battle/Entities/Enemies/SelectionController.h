// The target ring over the enemy the hero aims at: a ring that turns once every 4 s and a pointer that
// bobs between heights 3 and 3.5 every 0.8 s, shown on Select and hidden on Deselect.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class SelectionController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.SelectionController";
  // Seconds per turn of the ring.
  static constexpr float CircleExternalRotSpeed = 4.0f;
  // Seconds per stroke of the pointer.
  static constexpr float PointerSpeed = 0.8f;
  static constexpr float PointerLow = 3.0f;
  static constexpr float PointerHigh = 3.5f;

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<SelectionController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  // Shows ring and pointer and starts their loops; nothing while shown.
  void Select();
  // Hides them and stops the loops where they are.
  void Deselect();
  // Shows or hides them without touching the loops.
  void SetActive(bool state);

  [[nodiscard]] bool IsActive() const { return isActive_; }
  [[nodiscard]] Engine::GameObject* Circle() const { return selectionCircleExternal_.Get(); }
  [[nodiscard]] Engine::GameObject* Pointer() const { return selectionPointer_.Get(); }

 protected:
  void OnAwake() override;

 private:
  void Show(bool value);

  Engine::Handle<Engine::GameObject> selectionCircleExternal_;
  Engine::Handle<Engine::GameObject> selectionPointer_;
  bool isActive_ = false;
  Engine::Tween::Tween rotationTween_;
  Engine::Tween::Tween pointerTween_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
