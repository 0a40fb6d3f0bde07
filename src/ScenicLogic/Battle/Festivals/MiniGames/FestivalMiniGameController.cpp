/*
 * Shows the mini-game entrances once festival and hero level allow it, and runs the pinata fight
 * and the hide-and-seek start behind them. Start sets the entrances' first state, and each stage
 * load looks at the level again and sets them up. StartMiniGame branches by type: the pinata is
 * run here with a clock, a boss object and teleports, while hide-and-seek is handed to a mediator.
 * A timeout doesn't end the fight directly but pushes the completion event, whose handler clears
 * up after every completion. An empty pinataTimeLeft_ means that no clock is running.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

using CoreLogic::Festivals::MiniGameType;

FestivalMiniGameController::FestivalMiniGameController() = default;
FestivalMiniGameController::~FestivalMiniGameController() = default;

void FestivalMiniGameController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  festival_ = provider.GetService<CoreLogic::Festivals::FestivalManager>();
  miniGames_ = provider.GetService<CoreLogic::Festivals::FestivalMiniGamesManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
}

// No event type is named: it follows from each handler's parameter, so changing a parameter
// changes what is listened to. Each entry needs its twin in Unsubscribe, because the manager is
// given a plain `this`.
void FestivalMiniGameController::Subscribe() {
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&FestivalMiniGameController::OnStageLoaded>(this);
  eventManager_->SubscribeTo<&FestivalMiniGameController::OnNewDay>(this);
  eventManager_->SubscribeTo<&FestivalMiniGameController::ReturnToBase>(this);
  eventManager_->SubscribeTo<&FestivalMiniGameController::OnPinataCompleted>(this);
  eventManager_->SubscribeTo<&FestivalMiniGameController::OnPinataKilled>(this);
  eventManager_->SubscribeTo<&FestivalMiniGameController::OnPlayerDeath>(this);
  eventManager_->SubscribeTo<&FestivalMiniGameController::TryShowPinataBossPhrase>(this);
}

void FestivalMiniGameController::Unsubscribe() {
  // The level-up, countdown and phrase callbacks all capture a plain `this`, so they are released
  // here. This comes before the event manager's check because none of it depends on that manager.
  hideAndSeekMediator_.reset();
  levelUp_.Disconnect();
  StopPinataCountdown();
  phrase_.Dispose();
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&FestivalMiniGameController::OnStageLoaded>(this);
  eventManager_->UnSubscribeFrom<&FestivalMiniGameController::OnNewDay>(this);
  eventManager_->UnSubscribeFrom<&FestivalMiniGameController::ReturnToBase>(this);
  eventManager_->UnSubscribeFrom<&FestivalMiniGameController::OnPinataCompleted>(this);
  eventManager_->UnSubscribeFrom<&FestivalMiniGameController::OnPinataKilled>(this);
  eventManager_->UnSubscribeFrom<&FestivalMiniGameController::OnPlayerDeath>(this);
  eventManager_->UnSubscribeFrom<&FestivalMiniGameController::TryShowPinataBossPhrase>(this);
}

void FestivalMiniGameController::Start() {
  CoreLogic::Characters::Progression* progression = WatchLevel();
  // Called with false as well, so the result replaces whatever active state the scene was authored
  // with. With no level track yet the entrances are hidden, and the stage load tries again.
  SetEntersActivity(FestivalOpen() && progression != nullptr && HasEntryLevel(progression->Level()));
  // Runs go on at the stage load; until then the entrances only show today's state.
  if (auto* enter = pinataEnter_.Get()) enter->UpdateActivity();
  if (auto* enter = hideAndSeekEnter_.Get()) enter->UpdateActivity();
}

CoreLogic::Characters::Progression* FestivalMiniGameController::WatchLevel() {
  // The battle's level track may come after the scene's start, and anew with a later battle.
  CoreLogic::Characters::Progression* progression = battle_ ? battle_->Progression() : nullptr;
  // Connects only when the track is a different one, so calling this at every stage load doesn't
  // make a level-up report twice.
  if (progression != nullptr && progression != watched_)
    levelUp_ = progression->OnLevelUp().Connect([this](int32_t level) { UpdateMiniGamesEnters(level); });
  // Stored even when null, so a track that appears later counts as new. The pointer is only
  // compared, never followed.
  watched_ = progression;
  return progression;
}

bool FestivalMiniGameController::FestivalOpen() const {
  return festival_ && festival_->IsFestivalAchievementsActive();
}

// The entry level itself is enough: with an entry level of 5, level 5 passes and level 4 does not.
// Without the mini-games manager no level passes.
bool FestivalMiniGameController::HasEntryLevel(int32_t level) const {
  return miniGames_ && level >= miniGames_->GetEntryLevelToFestivalMiniGames();
}

void FestivalMiniGameController::UpdateMiniGamesEnters(int32_t level) {
  // Nothing hides the entrances again during the scene; an entrance after the festival's end does nothing.
  if (FestivalOpen() && !isEntersActive_ && HasEntryLevel(level)) SetEntersActivity(true);
}

void FestivalMiniGameController::SetEntersActivity(bool active) {
  if (auto* enter = pinataEnter_.Get()) enter->GetGameObject().SetActive(active);
  if (auto* enter = hideAndSeekEnter_.Get()) enter->GetGameObject().SetActive(active);
  isEntersActive_ = active;
}

void FestivalMiniGameController::SetupEnters() {
  if (auto* enter = pinataEnter_.Get()) enter->Setup();
  if (auto* enter = hideAndSeekEnter_.Get()) enter->Setup();
}

void FestivalMiniGameController::OnStageLoaded(const StageLoadedEvent&) {
  // The level is checked directly because a level reached before the connection was made raises no
  // further signal.
  if (CoreLogic::Characters::Progression* progression = WatchLevel())
    UpdateMiniGamesEnters(progression->Level());
  SetupEnters();
}

void FestivalMiniGameController::OnNewDay(const CoreLogic::Festivals::FestivalNewDayStartedEvent&) {
  SetupEnters();
}

void FestivalMiniGameController::StartMiniGame(MiniGameType type) {
  if (type == MiniGameType::HideAndSeek) StartHideAndSeekMiniGame();
  // Availability has to be asked before the start, which records the enter time. The manager's
  // check also covers StartPinataMiniGame, which uses it without a test of its own.
  if (type == MiniGameType::Pinata && miniGames_ &&
      miniGames_->IsMiniGameEnterAvailable(MiniGameType::Pinata))
    StartPinataMiniGame();
  // Pushed after the start, so by then a pinata's countdown is already set. It does not prove that
  // a game began.
  if (eventManager_) eventManager_->PushEvent(CoreLogic::Festivals::StartFestivalMiniGameEvent{type});
}

void FestivalMiniGameController::StartPinataMiniGame() {
  miniGames_->SetMiniGameEnterTimeNow(MiniGameType::Pinata);
  // Remembered now for ReturnToBase, which runs after the fight and reads only this stored point.
  if (auto* exit = pinataExitSpawnPoint_.Get()) lastPlayerSpawnPoint_ = exit->Position();
  if (auto* start = pinataPlayerSpawnPoint_.Get()) MovePlayerAndPetsToPosition(start->Position());
  if (auto* boss = pinataBoss_.Get()) boss->GetGameObject().SetActive(true);
  // One value feeds both the countdown and the timer event, so what is shown and what ends the
  // fight begin from the same number.
  const float duration = miniGames_->GetPinataMiniGameDuration();
  StartPinataCountdown(duration);
  if (eventManager_) eventManager_->PushEvent(CoreLogic::Festivals::ShowTimerForPinataEvent{duration});
}

void FestivalMiniGameController::StartPinataCountdown(float seconds) {
  // Must come first: it drops an earlier timer, which would otherwise tick alongside the new one,
  // and it also clears pinataTimeLeft_, which the next line sets.
  StopPinataCountdown();
  pinataTimeLeft_ = std::max(seconds, 0.0f);
  if (timers_)
    countdown_ = timers_->Every(1.0, Engine::Tasks::TimeKind::Game, [this] { PinataCountdownTick(); });
}

void FestivalMiniGameController::PinataCountdownTick() {
  if (!pinataTimeLeft_) return;
  // Tested before subtracting, so 0 stays visible for a full second. From 3 the ticks leave 2, 1
  // and 0, and the fourth ends the fight; 2.5 leaves 1.5, 0.5 and 0, and also ends on the fourth.
  if (*pinataTimeLeft_ <= 0.0f) {
    // Stopped before the event goes out, so its handlers find no time left and no second timeout
    // can follow.
    StopPinataCountdown();
    if (eventManager_)
      eventManager_->PushEvent(CoreLogic::Festivals::CompleteFestivalPinataMiniGameEvent(
          false, CoreLogic::Festivals::CompleteFestivalPinataMiniGameEvent::CompleteType::TimeIsUp));
    return;
  }
  pinataTimeLeft_ = std::max(*pinataTimeLeft_ - 1.0f, 0.0f);
}

// May be called with no fight running, and several ends of one fight do call it in turn.
void FestivalMiniGameController::StopPinataCountdown() {
  countdown_.Dispose();
  pinataTimeLeft_.reset();
}

// Rounds down and treats negatives as 0: 125.9 gives "02:05". Minutes wrap at 60, so 3661 gives
// "01:01".
std::string FestivalMiniGameController::FormatPinataTime(float seconds) {
  const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0f)));
  return fmt::format("{0:02}:{1:02}", whole / 60 % 60, whole % 60);
}

void FestivalMiniGameController::StartHideAndSeekMiniGame() {
  if (!miniGames_) return;
  miniGames_->SetMiniGameEnterTimeNow(MiniGameType::HideAndSeek);
  // Made once and reused by later starts, so the config, rooms and services it gets are those of
  // the first start.
  if (!hideAndSeekMediator_) {
    HideAndSeek::HideAndSeekMediator::Services services;
    services.eventManager = eventManager_;
    services.battle = battle_;
    services.miniGames = miniGames_;
    services.localization = localization_;
    services.scheduler = scheduler_;
    services.sceneLoader = sceneLoader_;
    hideAndSeekMediator_ = std::make_unique<HideAndSeek::HideAndSeekMediator>(
        hideAndSeekConfig_, hideAndSeekSceneDependencies_, std::move(services), GetWorld());
  }
  // Not awaited: the call returns to StartMiniGame, which pushes its event without waiting for the
  // run to finish.
  Engine::Tasks::Forget(hideAndSeekMediator_->StartMiniGameAsync());
}

// With no stages configured this is true even at a count of 0, provided the manager is there.
bool FestivalMiniGameController::IsHideAndSeekCompleted() const {
  return miniGames_ && miniGames_->GetHideAndSeekCompleteCount() >=
                           static_cast<int32_t>(hideAndSeekConfig_.hideObjects.size());
}

void FestivalMiniGameController::BreakHideAndSeek() {
  if (!miniGames_ || miniGames_->GetHideAndSeekCompleteCount() < 1) return;
  // The count comes from the manager, so it can be 1 or more before any run was made in this
  // scene; hence the separate check.
  if (hideAndSeekMediator_) hideAndSeekMediator_->BreakMiniGame();
  SetEntersActivity(true);
}

std::string FestivalMiniGameController::GetHideAndSeekProgressText() const {
  // With five stages, a saved count of 2 and no run yet, the text is "2/5"; once a run exists its
  // stage index replaces the count.
  const int32_t done = hideAndSeekMediator_ ? hideAndSeekMediator_->CurrentStageIndex()
                                            : (miniGames_ ? miniGames_->GetHideAndSeekCompleteCount() : 0);
  return fmt::format("{0}/{1}", done, hideAndSeekConfig_.hideObjects.size());
}

void FestivalMiniGameController::EndPinataFight() {
  StopPinataCountdown();
  if (auto* boss = pinataBoss_.Get()) boss->GetGameObject().SetActive(false);
}

void FestivalMiniGameController::OnPinataCompleted(
    const CoreLogic::Festivals::CompleteFestivalPinataMiniGameEvent&) {
  EndPinataFight();
}

void FestivalMiniGameController::OnPinataKilled(
    const CoreLogic::Festivals::KillPinataFestivalMiniGameEvent&) {
  // Only the clock stops here. The boss object stays on until the completion event reaches
  // OnPinataCompleted.
  StopPinataCountdown();
}

void FestivalMiniGameController::OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath&) {
  // The boss reports the lost fight to the same death; it leaves with the fight's end.
  StopPinataCountdown();
}

void FestivalMiniGameController::MovePlayerAndPetsToPosition(const Vector3& position) {
  // Looked up on each call instead of being kept; without a battle controller or a hero nothing
  // moves.
  const auto* root = GetWorld().FindObjectOfType<BattleController>();
  if (Player::PlayerController* hero = root != nullptr ? root->PlayerController() : nullptr)
    hero->TeleportWithPets(position);
}

void FestivalMiniGameController::ReturnToBase(const CoreLogic::Festivals::ReturnToBaseAfterPinataEvent&) {
  MovePlayerAndPetsToPosition(lastPlayerSpawnPoint_);
}

void FestivalMiniGameController::TryShowPinataBossPhrase(
    const CoreLogic::Festivals::TryShowPinataBossPhraseEvent&) {
  Engine::Rendering::WorldLabel* label = bossPhrases_.Get();
  // Everything the phrase needs is checked before phraseShown_ is set, so an early return can't
  // leave the flag raised and block later phrases.
  if (phraseShown_ || label == nullptr || !miniGames_ || !timers_) return;
  phraseShown_ = true;
  const std::string key = miniGames_->GetRandomPinataBossPhrase();
  if (localization_ && !localization_->CurrentFontName().empty())
    label->font = localization_->CurrentFontName();
  // An empty key or missing localization blanks the label, yet the flag still holds for the full
  // show time.
  label->text = key.empty() || !localization_ ? std::string() : localization_->GetTranslation(key);
  // The label is fetched again when the time is up, as it may be gone by then; the flag drops
  // either way, so the next hit can show a phrase.
  phrase_ = timers_->After(miniGames_->GetPinataBossPhraseShowTime(), Engine::Tasks::TimeKind::Game, [this] {
    if (Engine::Rendering::WorldLabel* shown = bossPhrases_.Get()) shown->text.clear();
    phraseShown_ = false;
  });
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
