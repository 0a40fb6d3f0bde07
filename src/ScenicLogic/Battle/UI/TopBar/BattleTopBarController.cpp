/*
 * Switches the top of the HUD between two bars and keeps each in step with the battle. Start
 * builds a controller for each element it finds, and Update keeps calling Bind until the battle
 * has a progression to follow. Experience changes then start a fill; a fill that reaches the end
 * of the range resets it for the hero's present level and raises the level-up event, and the
 * finished level-up effect starts the next fill. A boss wave event swaps the bars until the boss
 * or the player dies. Both controllers check a life token before using their raw element pointers.
 */
#include "ScenicLogic/Battle/UI/TopBar/BattleTopBarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/Characters/Progression.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::TopBar {

using Engine::Tween::Ease;

namespace {

Engine::Ui::Slider* SliderAt(Engine::Ui::Element& root, std::string_view path) {
  Engine::Ui::Element* element = path.empty() ? &root : root.Find(path);
  return element != nullptr ? element->Get<Engine::Ui::Slider>() : nullptr;
}

// The engine's idea of two floats being the same value.
bool Approximately(float a, float b) {
  // The tolerance grows with the values: near 250 it is 0.00025, so a fill that ends a rounding
  // step short still counts as full. The second term keeps it above zero when both values are 0.
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}

}  // namespace

// ---- ExperienceProgressionController ----

ExperienceProgressionController::ExperienceProgressionController(
    Engine::Ui::Element& root, Engine::Tween::TweenManager& tweens,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Localization::LocalizationManager> localization)
    : root_(&root),
      life_(root.LifeToken()),
      expSlider_(SliderAt(root, "")),
      levelText_(root.Find("Level") != nullptr ? root.Find("Level")->Get<Engine::Ui::Text>() : nullptr),
      tweens_(tweens),
      eventManager_(std::move(eventManager)),
      localization_(std::move(localization)) {
  if (localization_)
    localizationChanged_ = localization_->OnLocalizationChanged.Connect([this] { TranslateExpText(); });
}

ExperienceProgressionController::~ExperienceProgressionController() {
  // The fill's completion callback captures this, so it must not outlive the controller.
  fillTween_.Kill();
}

void ExperienceProgressionController::Inject(CoreLogic::Characters::Progression& progression) {
  progression_ = &progression;
  // The range has to be set first, since UpdateExperience caps and scales its target by the
  // slider's limits.
  SetupExperience(progression.Level());
  UpdateExperience();
  experienceChanged_ = progression.OnExperienceChanged().Connect([this](float) { UpdateExperience(); });
}

void ExperienceProgressionController::SetupExperience(int32_t level) {
  currentLevel_ = level;
  Engine::Ui::Slider* slider = ExpSlider();
  if (progression_ == nullptr || slider == nullptr) return;
  // Below the top level the bar spans this level's threshold to the next one's and starts empty;
  // at the top level there is no next threshold, and it stands full on a 0 to 1 range.
  if (level < progression_->MaxLevel()) {
    slider->SetRange(progression_->GetExperienceForLevel(level),
                     progression_->GetExperienceForLevel(level + 1));
    slider->SetValue(slider->MinValue());
  } else {
    slider->SetRange(0.0f, 1.0f);
    slider->SetValue(1.0f);
  }
  TranslateExpText();
}

void ExperienceProgressionController::TranslateExpText() {
  Engine::Ui::Text* text = LevelText();
  if (text == nullptr || !localization_ || progression_ == nullptr) return;
  // With level 5 reached and the choice for level 3 next, the label shows 3; the top-level text
  // also waits for the choices to catch up.
  const int32_t shown = std::min(currentLevel_, nextChoiceLevel_);
  text->SetValue(shown < progression_->MaxLevel() ? localization_->GetTranslation("Window_battle_lvl", shown)
                                                  : localization_->GetTranslation("Window_battle_lvl_max"));
  text->SetFont(localization_->CurrentFontName());
}

void ExperienceProgressionController::FollowChoices(int32_t nextChoiceLevel) {
  if (nextChoiceLevel == nextChoiceLevel_) return;
  nextChoiceLevel_ = nextChoiceLevel;
  TranslateExpText();
}

void ExperienceProgressionController::UpdateExperience() {
  Engine::Ui::Slider* slider = ExpSlider();
  if (progression_ == nullptr || slider == nullptr) return;
  // Experience past the end of the level is cut to the slider's maximum: on a range of 100 to 250,
  // 300 gives 250. A further gain during that fill gives 250 again and stops at the next check, so
  // the running fill completes and FillStopped still runs.
  const float target = std::min(progression_->Experience(), slider->MaxValue());
  if (target <= currentExperience_) return;
  fillTween_.Kill();
  fillTween_ = {};
  currentExperience_ = target;
  const float range = slider->MaxValue() - slider->MinValue();
  const float t = range == 0.0f ? 0.0f : std::clamp((target - slider->MinValue()) / range, 0.0f, 1.0f);
  // The time is in proportion to the distance: from 0.5 to 1 with fullFillTime at 0.6 takes 0.3 s.
  // A bar already past t gets 0 s.
  const float seconds = std::max(0.0f, (t - slider->NormalizedValue()) * fullFillTime);
  // On real time: the level-up choice pauses the battle at once, and the bar must still reach the level
  // the hero now has rather than stand at the one he left.
  fillTween_ = Engine::Ui::SlideValue(tweens_, *slider, target, seconds)
                   .SetEase(Ease::InOutQuad)
                   .SetUpdate(Engine::Tween::TimeKind::Real)
                   .OnComplete([this] { FillStopped(); });
}

void ExperienceProgressionController::FillStopped() {
  fillTween_ = {};
  Engine::Ui::Slider* slider = ExpSlider();
  if (progression_ == nullptr || slider == nullptr) return;
  if (!Approximately(slider->Value(), slider->MaxValue())) return;
  // Goes straight to the hero's present level, so several levels gained at once raise one event
  // here. The range is reset before the event, so a later UpdateExperience fills the new level.
  SetupExperience(progression_->Level());
  if (eventManager_) eventManager_->PushEvent<BattleProgressionLevelUpEvent>();
}

void ExperienceProgressionController::SetActive(bool value) {
  if (Alive()) root_->SetActive(value);
}

// ---- BossHealthController ----

BossHealthController::BossHealthController(Engine::Ui::Element& root, Engine::Tween::TweenManager& tweens)
    : root_(&root),
      life_(root.LifeToken()),
      hpSlider_(SliderAt(root, "Health")),
      damageSlider_(SliderAt(root, "Damage")),
      tweens_(tweens) {}

BossHealthController::~BossHealthController() {
  KillTween();
}

void BossHealthController::SetActive(bool value) {
  if (Alive()) root_->SetActive(value);
}

void BossHealthController::KillTween() {
  damageDurationSub_.Kill();
  tweenShowAnimation_.Kill();
}

void BossHealthController::FollowToEnemy(
    const std::shared_ptr<CoreLogic::Characteristics::IBaseHealthCharacteristic>& boss) {
  // A trail left from an earlier boss would go on moving the damage slider after OnChangeMaxHp
  // resets it.
  KillTween();
  ShowAnimation();
  damageReceived_.Disconnect();
  died_.Disconnect();
  if (!boss) return;
  OnChangeMaxHp(boss->Health());
  damageReceived_ = boss->DamageReceived().Connect(
      [this](float damage, float realDamage, CoreLogic::BattleLogic::HitType,
             const CoreLogic::BattleLogic::HitInfo&) { OnDamageReceive(damage, realDamage); });
  died_ =
      boss->Died().Connect([this](CoreLogic::BattleLogic::HitType, const CoreLogic::BattleLogic::HitInfo&) {
        damageReceived_.Disconnect();
        died_.Disconnect();
      });
}

void BossHealthController::ShowAnimation() {
  tweenShowAnimation_.Kill();
  if (!Alive()) return;
  // Zero width hides the bar through the 0.3 s delay; it then widens over 0.5 s, 0.8 s in all.
  root_->SetLocalScale({0.0f, 1.0f, 1.0f});
  Engine::Ui::Element& root = *root_;
  auto show = tweens_.CreateSequence();
  show.AppendInterval(ShowDelay).Append(
      Engine::Ui::Scale(tweens_, root, Vector3{1.0f, 1.0f, 1.0f}, ShowDuration));
  tweenShowAnimation_ = show;
}

void BossHealthController::OnChangeMaxHp(float value) {
  health_ = value;
  for (Engine::Ui::Slider* slider : {HpSlider(), DamageSlider()}) {
    if (slider == nullptr) continue;
    slider->SetRange(slider->MinValue(), value);
    slider->SetValue(value);
  }
}

void BossHealthController::OnDamageReceive(float, float realDamage) {
  health_ -= realDamage;
  if (Engine::Ui::Slider* hp = HpSlider()) hp->SetValue(health_);
  StartDamageDelay(health_);
}

void BossHealthController::OnChangeHp(float value) {
  if (Engine::Ui::Slider* hp = HpSlider()) hp->SetValue(value);
  StartDamageDelay(value);
}

void BossHealthController::StartDamageDelay(float health) {
  Engine::Ui::Slider* damage = DamageSlider();
  if (damage == nullptr) return;
  const float max = damage->MaxValue();
  // A full bar takes 5 s: with a maximum of 1000, the layer at 800 and health at 600, the distance
  // is 0.2 of the bar and takes 1 s. Health above the layer gives 0 s, and a zero maximum skips
  // the division.
  const float seconds =
      max != 0.0f ? std::max(0.0f, (damage->Value() - health) / max * DamageDuration) : 0.0f;
  // Read before Kill, which ends the tween this asks about.
  const bool running = damageDurationSub_.IsActive() && damageDurationSub_.IsPlaying();
  damageDurationSub_.Kill();
  if (running) {
    // Already trailing: carry on from where the layer is to the new health, without a new wait.
    damageDurationSub_ = Engine::Ui::SlideValue(tweens_, *damage, health, seconds);
    return;
  }
  auto trail = tweens_.CreateSequence();
  trail.AppendInterval(DamageDelay).Append(Engine::Ui::SlideValue(tweens_, *damage, health, seconds));
  damageDurationSub_ = trail;
}

// ---- BattleTopBarController ----

void BattleTopBarController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void BattleTopBarController::Start() {
  if (!ui_ || !tweens_) return;
  if (!battleManager_ || !localization_) Injection::ScenicInjector::Inject(*this);
  if (Engine::Ui::Element* root = ui_->Find(experiencePath_)) {
    experience_ =
        std::make_unique<ExperienceProgressionController>(*root, *tweens_, eventManager_, localization_);
    // Must be set before Bind, whose Inject call can start the first fill at once.
    experience_->fullFillTime = fullFillTime_;
  }
  if (Engine::Ui::Element* root = ui_->Find(bossPath_))
    boss_ = std::make_unique<BossHealthController>(*root, *tweens_);
  if (boss_) boss_->SetActive(false);
  if (eventManager_) {
    eventManager_->SubscribeTo<&BattleTopBarController::OnStartBossWaveEvent>(this);
    eventManager_->SubscribeTo<&BattleTopBarController::OnLevelUpFxFinished>(this);
    subscribed_ = true;
  }
  Bind();
}

void BattleTopBarController::Bind() {
  // Update calls this every time, so a bound bar returns here; binding again would set the bar
  // back to the start of the level.
  if (!experience_ || experience_->IsBound() || !battleManager_) return;
  if (CoreLogic::Characters::Progression* progression = battleManager_->Progression())
    experience_->Inject(*progression);
}

void BattleTopBarController::Update() {
  // The session's level track exists once the battle has started, which may follow the scene's start.
  Bind();
  if (!experience_ || !battleManager_) return;
  const auto* levelUps = battleManager_->LevelUpSystem();
  // With LastTakenLevel at 2 the label is held at 3; without a level-up system the limit is the
  // largest int, which lifts the cap.
  experience_->FollowChoices(levelUps ? levelUps->LastTakenLevel() + 1 : std::numeric_limits<int32_t>::max());
}

void BattleTopBarController::OnBossFightStart(bool isBossStage) {
  if (experience_) experience_->SetActive(!isBossStage);
  if (boss_) boss_->SetActive(isBossStage);
}

void BattleTopBarController::OnBossFightFinish() {
  if (experience_) experience_->SetActive(true);
  if (boss_) boss_->SetActive(false);
}

void BattleTopBarController::OnStartBossWaveEvent(
    const CoreLogic::GameModes::MobsWave::StartBossWaveEvent& event) {
  OnBossFightStart(true);
  if (boss_) boss_->FollowToEnemy(event.Boss);
  if (!event.Boss) return;
  bossDied_ = event.Boss->Died().Connect(
      [this](CoreLogic::BattleLogic::HitType, const CoreLogic::BattleLogic::HitInfo&) {
        OnBossFightFinish();
        bossDied_.Disconnect();
        if (eventManager_) eventManager_->UnSubscribeFrom<&BattleTopBarController::OnPlayerDeath>(this);
      });
  // Listened to for the length of a boss fight: whichever death comes first restores the
  // experience bar and drops both links, so the other doesn't do it again.
  if (eventManager_) eventManager_->SubscribeTo<&BattleTopBarController::OnPlayerDeath>(this);
}

void BattleTopBarController::OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath&) {
  OnBossFightFinish();
  bossDied_.Disconnect();
  if (eventManager_) eventManager_->UnSubscribeFrom<&BattleTopBarController::OnPlayerDeath>(this);
}

void BattleTopBarController::OnLevelUpFxFinished(const BattleLevelUpFxFinishedEvent&) {
  // The level-up fill stopped at the old maximum; this starts the remaining part on the new range,
  // or does nothing if no experience is left over.
  if (experience_) experience_->UpdateExperience();
}

void BattleTopBarController::OnDestroy() {
  bossDied_.Disconnect();
  if (eventManager_ && subscribed_) {
    eventManager_->UnSubscribeFrom<&BattleTopBarController::OnStartBossWaveEvent>(this);
    eventManager_->UnSubscribeFrom<&BattleTopBarController::OnLevelUpFxFinished>(this);
    eventManager_->UnSubscribeFrom<&BattleTopBarController::OnPlayerDeath>(this);
  }
  // The controllers hold a plain reference to the tween manager, so they go while tweens_ still
  // keeps it alive.
  experience_.reset();
  boss_.reset();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::TopBar
