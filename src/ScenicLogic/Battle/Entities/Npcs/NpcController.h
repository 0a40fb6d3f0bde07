// The base of the offering characters in the battle world (fortune teller, angel, demon, engineer): one
// scene object each, placed on a fixed cell of the current stage's grid, shown for an appearance request
// of the rules and hidden with its own effects. When the hero walks into its trigger it raises
// OnInteracted with its type and hides; the registry (NpcMetaController) opens its window.
//
// Every delayed step (a model shown a moment after its portal, the angel's hide 3 s after its fade)
// belongs to one appearance: a new show or hide cancels the steps still pending from the last one, so a
// character shown again never runs the previous visit's timers.
//
// Template fields: "trigger" (an ObservableTrigger), "animator" (ObjectSpawnAnimatorController),
// "interactCollider" (the collider enabled while it can be touched), "audioController" (NpcAudioController,
// may be absent) and each character's own fields.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcAppearData.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcType.h"
#include "Engine/Object.h"
#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcAudioController.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/ObjectSpawnAnimatorController.h"
#include "ScenicLogic/Common/ObservableTrigger.h"
#include "ScenicLogic/Common/TriggerCondition.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

using CoreLogic::BattleLogic::NpcManagement::INpcAppearData;
using CoreLogic::BattleLogic::NpcManagement::NpcType;

class NpcController : public Injection::InjectableSceneBehaviour {
 public:
  using Request = std::shared_ptr<const INpcAppearData>;
  static constexpr std::string_view PlayerTag = "Player";

  // The cell of a character authored at grid `offset` (ox, oy) on a grid of `height` rows:
  // (ox - 1, height - oy).
  [[nodiscard]] static TW::RH::Common::Vector2Int CellOf(TW::RH::Common::Vector2Int offset, int32_t height);

  [[nodiscard]] virtual NpcType Type() const = 0;
  // The grid cell the character stands on at the current stage.
  [[nodiscard]] virtual TW::RH::Common::Vector2Int SpawnPosition() const = 0;
  // Whether `request` (may be none) is one this character shows.
  [[nodiscard]] virtual bool TrySetupFor(const Request& request) const = 0;
  virtual void Show(const Request& request);
  virtual void Hide();
  // At once, as a stage load does: no animation, no pending step.
  void HideWithoutAnimation();
  // The character's position from its cell.
  void SetPosition();
  // The hero touched it: OnInteracted, then Hide.
  void ExecuteAndHide();
  // The character's window has closed: its vanish sound.
  void OnInteractionCompleted();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  [[nodiscard]] const Request& Data() const { return data_; }
  // Whether it may be touched now.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] UI::OfferingCharacters::NpcAudioController* AudioController() const {
    return audioController_.Get();
  }
  // Steps still pending for the current appearance.
  [[nodiscard]] size_t PendingSteps() const;

  Signal<NpcType> OnInteracted;

 protected:
  NpcController() = default;

  // Keys: ScenicLogic/Battle/Entities/Npcs/NpcsFields.cpp
  static const Json::Fields<NpcController>& BaseFields();

  void OnAwake() override;

  // The steps of the base show and hide, without ending the pending ones.
  void BaseShow(const Request& request);
  void BaseHide();
  // Ends the steps pending from the previous show or hide; the next ones belong to a new appearance.
  void NewAppearance();
  // Runs `step` after `seconds` of game time unless the appearance ends first.
  void Delay(double seconds, std::function<void()> step);
  // `step` wrapped so that it does nothing once the appearance has ended.
  [[nodiscard]] std::function<void()> ForThisAppearance(std::function<void()> step);
  void SetInteractable(bool value) const;
  // The row count of the current stage's grid (0 without a stage or level).
  [[nodiscard]] int32_t GridHeight() const;

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;

 private:
  Engine::Handle<ScenicLogic::Common::ObservableTrigger> trigger_;
  Engine::Handle<UI::OfferingCharacters::ObjectSpawnAnimatorController> animator_;
  Engine::Handle<Engine::Physics::Collider> interactCollider_;
  Engine::Handle<UI::OfferingCharacters::NpcAudioController> audioController_;
  ScenicLogic::Common::TriggerCondition condition_{std::string(PlayerTag)};
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  Request data_;
  Connection triggerEnter_;
  std::vector<TW::RH::Common::Reactive::Disposable> pending_;
  uint64_t appearance_ = 0;
};

// A character that shows requests of kind T whose type is its own.
template <class T>
class NpcControllerOf : public NpcController {
 public:
  [[nodiscard]] bool TrySetupFor(const Request& request) const override {
    return request && dynamic_cast<const T*>(request.get()) != nullptr && request->NpcType() == Type();
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
