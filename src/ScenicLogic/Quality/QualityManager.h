// The player's graphics quality: saved, applied to the engine's quality levels at set-up and on every
// change, and held at the engine's first level on a device with little memory.
//
// Levels are matched to the engine's by name: SetQuality selects the engine level named like the
// setting ("Low", "Normal", "High", "Ultra"), wherever it stands in the engine's list, so a list such as
// "Very Low, Low, Normal" still gets the level the player chose.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"
#include "ScenicLogic/Quality/State/QualityState.h"

namespace TW::RH::Engine::Rendering {
class QualitySettings;
struct QualityLevel;
}  // namespace TW::RH::Engine::Rendering

namespace TW::RH::ScenicLogic::Quality {

// What the manager needs besides the usual manager services; the application root registers one.
struct QualityEnvironment {
  // The engine's levels; none leaves the engine alone (the choice is still saved).
  std::shared_ptr<Engine::Rendering::QualitySettings> Levels;
  // MemoryManagementController::IsLowRamDevice at start-up.
  bool IsLowRamDevice = false;
};

class QualityManager final : public CoreLogic::StateManager<State::QualityState> {
 public:
  static constexpr std::string_view kFullTypeName = CoreLogic::TypeNames::QualityManager;

  QualityManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                 std::shared_ptr<CoreLogic::ILog> log,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                 std::shared_ptr<const QualityEnvironment> environment);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The saved level.
  [[nodiscard]] QualitySetting CurrentQuality() const { return state_->QualityLevel; }
  // Selects the engine level of that name (every time); only a level other than the saved one is then
  // stored, saved and announced through OnQualityChanged.
  void SetQuality(QualitySetting level);

  // The settings the engine offers, in the engine's order; rebuilt at every set-up and shared by the
  // whole process.
  [[nodiscard]] static const std::vector<QualitySetting>& AvailableQualities() { return availableQualities_; }

  Signal<QualitySetting> OnQualityChanged;

  // The engine's level the renderer draws the scene at; none without the engine's levels.
  [[nodiscard]] const Engine::Rendering::QualityLevel* EngineLevel() const;

  void Dispose() override {}

 protected:
  // Low on a device with little memory, otherwise Normal.
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  QualitySetting FillAvailableLevelsAndGetCurrent();

  std::shared_ptr<const QualityEnvironment> environment_;
  static std::vector<QualitySetting> availableQualities_;
};

}  // namespace TW::RH::ScenicLogic::Quality
