// The mob-wave run's display, one per scene: the wave announcements, the countdown between waves, the
// kill bar, and the result views it opens at a checkpoint (continue, healing offer, reward) and after a
// death (fail, death offer). Its interface is built from the template "MobsWaveWindow" under the window
// root when the scene starts; it holds the wave loop at a checkpoint while the player decides
// (IsWaitingPlayer). The display is switched on only while something of it shows, so that between
// runs it is not among the windows up.
//
// The checkpoint's reward is credited by the rules in the same step that banks the level; the display
// records nothing itself: it shows the views and the collected reward, and pays it once more for an ad.
//
// Fields: "template" (the interface template) and "_container" (the interface path of its parent).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Holds.h"
#include "Common/Json/Fields.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/Views/MobsWaveScreenViews.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Ui {
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::GameModes::MobsWave {
struct StartWaveEvent;
struct CompleteWaveEvent;
struct FailWaveEvent;
}  // namespace TW::RH::CoreLogic::GameModes::MobsWave
namespace TW::RH::Engine::Ui {
class Element;
class Slider;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::Meta::UI {
class AnimationTimer;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI {

class MobsWaveWindow final : public Injection::SceneSingletone<MobsWaveWindow> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.MobsWave.UI.MobsWaveWindow";
  static constexpr double AnimationDuration = 0.25;
  static constexpr double SuccessTitleShowingTime = 2.0;
  static constexpr double WaveAnnouncementTime = 2.0;

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<MobsWaveWindow>& JsonFields();

  MobsWaveWindow();
  ~MobsWaveWindow() override;

  [[nodiscard]] bool IsWaitingPlayer() const { return isWaitingPlayer_; }
  void SetWaitingPlayerStatus(bool waiting) { isWaitingPlayer_ = waiting; }

  void StartWave(const CoreLogic::GameModes::MobsWave::StartWaveEvent& event);
  void FailWave(const CoreLogic::GameModes::MobsWave::FailWaveEvent& event);
  void CompleteWave(const CoreLogic::GameModes::MobsWave::CompleteWaveEvent& event);

  // Shows the boss or the plain announcement of wave `number`, hidden again after WaveAnnouncementTime.
  void AnnounceWave(int32_t number, bool boss, Engine::Tasks::CancellationToken token);
  // The "wave cleared" title, then the announcement.
  Engine::Tasks::Task<> CongratsAndAnnounceNextWave(int32_t number, bool boss,
                                                    Engine::Tasks::CancellationToken token);
  // Plays the countdown clip of the duration and waits for it (game time), then clears it.
  Engine::Tasks::Task<> StartTimer(double seconds, Engine::Tasks::CancellationToken token);
  void StopTimer();

  // killed / total; 0 below one enemy.
  [[nodiscard]] float GetWaveProgress() const;
  void AddKilledEnemy();
  void AddTotalEnemy();
  [[nodiscard]] int32_t TotalEnemiesCount() const { return totalEnemiesCount_; }
  [[nodiscard]] int32_t KilledEnemiesCount() const { return killedEnemiesCount_; }

  // The run's whole collected reward credited once more, for an ad.
  void CollectExtraReward();
  void ShowRewardView();
  void ShowHealingView();
  void ShowDeathOffer(int32_t waveLevel, int32_t waveIndex, float waveProgress);
  // The views pause the game from the continue or fail view until a way out of the last view.
  void PauseGame();
  void UnpauseGame();
  // The player leaves the arena from the reward view.
  void LeaveArena();

  [[nodiscard]] Engine::Ui::Element* View() const;
  // Switches the display on for a part about to show; a display with nothing shown is switched off
  // in the next Update.
  void Reveal() const;
  // Whether a view, the kill bar, an announcement, the title or the countdown shows.
  [[nodiscard]] bool ShowsAnything() const;
  [[nodiscard]] const Views::MobsWaveServices& Services() const { return services_; }

  void Start() override;
  void Update() override;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  [[nodiscard]] Engine::Ui::Element* At(std::string_view path) const;
  [[nodiscard]] Engine::Ui::Slider* KillSlider() const;
  [[nodiscard]] Meta::UI::AnimationTimer* Timer() const;
  void UpdateSlider() const;
  void HideViews();
  void HideAnnouncements();
  void PlayShowAnimation(Engine::Ui::Element* element);
  void PlayHideAnimation(Engine::Ui::Element* element, std::function<void()> done = {});
  Engine::Tasks::Task<> HideAnnouncementLater(std::string path, Engine::Tasks::CancellationToken token);
  void SetAnnouncementNumber(std::string_view path, int32_t number) const;

  std::string template_ = "MobsWaveWindow";
  std::string container_ = "BattleWindows";
  Views::MobsWaveServices services_;
  Engine::Ui::Element* view_ = nullptr;
  std::weak_ptr<const void> viewLife_;
  Views::MobsWaveContinueView continueView_;
  Views::MobsWaveRewardView rewardView_;
  Views::MobsWaveOfferOfHealingView healingView_;
  Views::MobsWaveFailView failView_;
  Views::MobsWaveDeathOfferView deathOfferView_;
  Engine::Tween::Tween running_;
  std::optional<TW::RH::Common::Hold> pause_;
  int32_t totalEnemiesCount_ = 0;
  int32_t killedEnemiesCount_ = 0;
  bool isWaitingPlayer_ = false;
  // The countdown shown: seconds left and the text of its clip.
  double timerLeft_ = 0.0;
  bool subscribed_ = false;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI
