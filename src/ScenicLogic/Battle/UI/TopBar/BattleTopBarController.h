// The top of the battle HUD: the hero's experience bar with his run level, or, while a boss fights, the
// boss's health with a damage trail that follows each hit after 0.5 s (a full bar in 5 s). The
// experience bar fills forward only (a full level in 0.6 s), stops at the end of a level, announces
// the level-up and fills on once the hero's level-up effect has played. All of it runs on game time.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Characters {
class Progression;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::TopBar {

// The experience bar: a slider over the current level's range and a level label ("Level" child).
class ExperienceProgressionController {
 public:
  // `slider` and `levelText` may be null; the tween manager must outlive the bar.
  ExperienceProgressionController(Engine::Ui::Element& root, Engine::Tween::TweenManager& tweens,
                                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                  std::shared_ptr<Localization::LocalizationManager> localization);
  ~ExperienceProgressionController();
  ExperienceProgressionController(const ExperienceProgressionController&) = delete;
  ExperienceProgressionController& operator=(const ExperienceProgressionController&) = delete;

  // Follows `progression` (which must outlive the bar): its range now, then every experience change.
  void Inject(CoreLogic::Characters::Progression& progression);
  void SetupExperience(int32_t level);
  void UpdateExperience();
  void FillStopped();
  void TranslateExpText();
  // The level whose ability choice comes next: the label names no level beyond it, so that it counts up
  // with the level-up windows ("Level 3!" beside "Lvl 3") rather than jumping to the level reached.
  void FollowChoices(int32_t nextChoiceLevel);
  void SetActive(bool value);

  [[nodiscard]] bool IsBound() const { return progression_ != nullptr; }
  [[nodiscard]] int32_t CurrentLevel() const { return currentLevel_; }
  [[nodiscard]] Engine::Ui::Slider* ExpSlider() const { return Alive() ? expSlider_ : nullptr; }
  [[nodiscard]] Engine::Ui::Text* LevelText() const { return Alive() ? levelText_ : nullptr; }

  float fullFillTime = 0.6f;

 private:
  [[nodiscard]] bool Alive() const { return !life_.expired(); }

  Engine::Ui::Element* root_;
  std::weak_ptr<const void> life_;
  Engine::Ui::Slider* expSlider_;
  Engine::Ui::Text* levelText_;
  Engine::Tween::TweenManager& tweens_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  CoreLogic::Characters::Progression* progression_ = nullptr;
  int32_t currentLevel_ = 0;
  int32_t nextChoiceLevel_ = std::numeric_limits<int32_t>::max();
  float currentExperience_ = 0.0f;
  Engine::Tween::Tween fillTween_;
  Connection experienceChanged_;
  Connection localizationChanged_;
};

// The boss's health: "Health" and "Damage" sliders, the damage layer behind trailing the health layer.
class BossHealthController {
 public:
  static constexpr float DamageDelay = 0.5f;
  static constexpr float DamageDuration = 5.0f;
  static constexpr float ShowDelay = 0.3f;
  static constexpr float ShowDuration = 0.5f;

  BossHealthController(Engine::Ui::Element& root, Engine::Tween::TweenManager& tweens);
  ~BossHealthController();
  BossHealthController(const BossHealthController&) = delete;
  BossHealthController& operator=(const BossHealthController&) = delete;

  void SetActive(bool value);
  void FollowToEnemy(const std::shared_ptr<CoreLogic::Characteristics::IBaseHealthCharacteristic>& boss);
  void ShowAnimation();
  void OnChangeMaxHp(float value);
  void OnDamageReceive(float damage, float realDamage);
  void OnChangeHp(float value);
  void StartDamageDelay(float health);
  void KillTween();

  [[nodiscard]] float Health() const { return health_; }
  [[nodiscard]] Engine::Ui::Slider* HpSlider() const { return Alive() ? hpSlider_ : nullptr; }
  [[nodiscard]] Engine::Ui::Slider* DamageSlider() const { return Alive() ? damageSlider_ : nullptr; }
  [[nodiscard]] bool IsShown() const { return Alive() && root_->ActiveSelf(); }

 private:
  [[nodiscard]] bool Alive() const { return !life_.expired(); }

  Engine::Ui::Element* root_;
  std::weak_ptr<const void> life_;
  Engine::Ui::Slider* hpSlider_;
  Engine::Ui::Slider* damageSlider_;
  Engine::Tween::TweenManager& tweens_;
  Engine::Tween::Tween damageDurationSub_;
  Engine::Tween::Tween tweenShowAnimation_;
  float health_ = 17000.0f;
  Connection damageReceived_;
  Connection died_;
};

class BattleTopBarController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.TopBar.BattleTopBarController";

  // Keys: ScenicLogic/Battle/UI/TopBar/TopBarFields.cpp
  static const Json::Fields<BattleTopBarController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnBossFightStart(bool isBossStage);
  void OnBossFightFinish();
  void OnStartBossWaveEvent(const CoreLogic::GameModes::MobsWave::StartBossWaveEvent& event);
  void OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath& event);
  void OnLevelUpFxFinished(const BattleLevelUpFxFinishedEvent& event);

  [[nodiscard]] ExperienceProgressionController* Experience() const { return experience_.get(); }
  [[nodiscard]] BossHealthController* Boss() const { return boss_.get(); }

 private:
  void Bind();

  std::string experiencePath_ = "BattleHud/TopBar/Experience";
  std::string bossPath_ = "BattleHud/TopBar/BossHealth";
  float fullFillTime_ = 0.6f;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::unique_ptr<ExperienceProgressionController> experience_;
  std::unique_ptr<BossHealthController> boss_;
  Connection bossDied_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::TopBar
