// Announces each window button the player has newly unlocked: a copy of the button's template pops up
// under the spawner's element and, once tapped, flies into the menu button it joins; untapped, it flies
// there on its own after kShownSeconds of battle, so an announcement never stays over the battle. One
// announcement at a time, in the priority order of the unlock-key table; a flight's end announces the next
// unlocked kind. What was announced is kept in the quick-save map (key: GetHashCodeForSaving), so each kind
// is announced once per save, across restarts. A stage load (a restart, the next stage) takes down the copy
// on screen and announces its kind afresh, so no copy outlives the stage it appeared on.
//
// Fields: "container" (interface path of the element copies go under), "levelsToUnlockIcons" (content
// path of the unlock-key table), "buttonByWindowTypes" (interface paths of the button templates, each
// with a ButtonOpenerWindow), "moveTo" (interface path of the flight's target), "moveDuration" (seconds).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/BattleWindowType.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::QuickSave {
class QuickSaveManager;
}
namespace TW::RH::Engine::Ui {
class Element;
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Battle::UI {
struct LevelsToUnlockIcons;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

// The text hash the announced kinds' saved keys start from: two accumulators from 5381 take the
// characters alternately (a = a * 33 ^ c), combined as first + second * 1566083941, all in 32 bits.
[[nodiscard]] constexpr uint32_t SavedKeyTextHash(std::string_view text) {
  uint32_t first = 5381;
  uint32_t second = 5381;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t& accumulator = i % 2 == 0 ? first : second;
    accumulator = (accumulator * 33u) ^ static_cast<unsigned char>(text[i]);
  }
  return first + second * 1566083941u;
}

class SpawnButtonByLevel final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "ScenicLogic.Battle.UI.Controllers.BattleWindowButtons.SpawnButtonByLevel";
  // Seconds of the pop-up, and of the flight's fixed parts (the flight lasts moveDuration longer).
  static constexpr double kAppearDuration = 0.26;
  static constexpr double kFlightStart = 0.51;
  // Seconds of battle an untapped copy stays at rest before it flies on its own (the battle's clock:
  // a window that pauses the battle holds it).
  static constexpr double kShownSeconds = 4.0;

  // Keys: ScenicLogic/Battle/UI/Controllers/ControllersFields.cpp
  static const Json::Fields<SpawnButtonByLevel>& JsonFields();

  // The saved-map key of `type`: the hash of "SpawnButtonByLevel" plus the type, wrapping in 32 bits.
  [[nodiscard]] static int32_t GetHashCodeForSaving(BattleWindowType type);

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  // Announces the first unlocked, not yet announced kind with a template, unless one is on screen.
  void TryShowButton();
  [[nodiscard]] bool HasWindowShowed(BattleWindowType type) const;
  // The announced copy on screen (until its flight ends); none while idle.
  [[nodiscard]] Engine::Ui::Element* SpawnedButton() const;
  [[nodiscard]] bool HasSpawnedButton() const { return hasSpawnedButton_; }
  // Every copy made so far, in order (flown copies stay at scale 0); a copy renewed by a stage load
  // counts once.
  [[nodiscard]] const std::vector<BattleWindowType>& Announced() const { return announced_; }

  void OnSpawnedButtonClick(Engine::Ui::Element& copy, BattleWindowType type);
  void OnCompleteButtonAnimation();
  void OnStageLoaded(const StageLoadedEvent& e);

 private:
  [[nodiscard]] Engine::Ui::Element* TemplateOf(BattleWindowType type) const;
  void Announce(const Engine::Ui::Element& source, BattleWindowType type);

  std::string container_;
  std::string levelsToUnlockIconsPath_;
  std::vector<std::string> buttonByWindowTypes_;
  std::string moveTo_;
  float moveDuration_ = 0.5f;

  std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> progression_;
  std::shared_ptr<CoreLogic::QuickSave::QuickSaveManager> quickSaveManager_;
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defsManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<const LevelsToUnlockIcons> levelsToUnlockIcons_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Connection levelUp_;
  std::vector<Engine::Ui::Subscription> clicks_;
  Engine::Tween::Sequence sequence_;
  Engine::Tween::Sequence buttonTransformTween_;
  bool hasSpawnedButton_ = false;
  BattleWindowType spawnedType_ = BattleWindowType::None;
  Engine::Ui::Element* spawned_ = nullptr;
  std::weak_ptr<const void> spawnedLife_;
  std::vector<BattleWindowType> announced_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
