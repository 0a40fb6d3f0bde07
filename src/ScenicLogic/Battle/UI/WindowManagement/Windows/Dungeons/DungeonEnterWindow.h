// The entry window of a dungeon, opened at its entrance: the difficulty steps reached (the boss step once
// every step is behind), the cooldown's countdown, and the enter button, on only while the dungeon is
// available (it turns on by itself when the countdown ends). After a completion the next step plays its
// opening effect and shows itself a second later, once. It pauses the game.
//
// Template fields: "_dungeonEnterButton", "_closeButton", "_difficultyContainer",
// "_bossDifficultyContainer", "_difficultyItems" (DungeonDifficultyItem), "_bossDifficultyItem", "timer"
// (a text), "timerKey" (the countdown's format key) - paths under the view.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Dungeons/DungeonRespawnTimer.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonDifficultyItem.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}  // namespace TW::RH::CoreLogic::Events
namespace TW::RH::CoreLogic::Dungeons {
class DungeonsManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::Engine::Ui {
class Button;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

class DungeonEnterWindow final : public BattleWindowOf<Types::DungeonEnterWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.Dungeons.DungeonEnterWindow";
  // Real seconds between two countdown steps, and from the opening effect to the reveal.
  static constexpr double kStepSeconds = 1.0;
  // What a press on Enter says while the dungeon recovers.
  static constexpr std::string_view kRestingKey = "Window_dungeon_resting";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<DungeonEnterWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] Engine::Ui::Button* EnterButton() const;

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void FinalizeHiding() override;
  void OnDestroy() override;

 private:
  void Enter();
  void CountDown();
  void SetShown(const std::string& path, bool shown) const;
  void SetTimerText(const std::string& text) const;
  void Cancel();

  std::string dungeonEnterButton_ = "Panel/enterButton";
  std::string closeButton_ = "Panel/closeButton";
  std::string difficultyContainer_ = "Panel/Difficulty";
  std::string bossDifficultyContainer_ = "Panel/BossDifficulty";
  std::vector<DungeonDifficultyItem> difficultyItems_;
  DungeonDifficultyItem bossDifficultyItem_;
  std::string timer_ = "Panel/timer";
  std::string timerKey_{Battle::Dungeons::DungeonRespawnTimer::kDefaultKey};

  std::shared_ptr<CoreLogic::Dungeons::DungeonsManager> manager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  // The item of the current difficulty.
  const DungeonDifficultyItem* currentItem_ = nullptr;
  std::string dungeonId_;
  TW::RH::Common::Reactive::Disposable countdown_;
  TW::RH::Common::Reactive::Disposable reveal_;
  Engine::Ui::Subscription enter_;
  Engine::Ui::Subscription enterWhileResting_;
  Engine::Ui::Subscription close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
