/*
 * Drives a hide-and-seek run as one coroutine that uses the mediator's own fields. For each stage
 * it draws a place, instantiates the hider and loops until the hider's IsComplete signal clears
 * inProgress_ or a break sets isBreaking_. current_ names the placed hider for the destructor and
 * for callers, while the run keeps a handle of its own. The hider's spawn and leave waits take no
 * token, so the run checks life after them before it touches a field.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekMediator.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek {

namespace FE = CoreLogic::Festivals;
using Hiders::HideObjectBase;

HideAndSeekMediator::HideAndSeekMediator(HideAndSeekConfig config, HideAndSeekSceneDependencies scene,
                                         Services services, Engine::World& world)
    : config_(std::move(config)), scene_(std::move(scene)), services_(std::move(services)), world_(world) {}

HideAndSeekMediator::~HideAndSeekMediator() {
  // Cancelled before the hider is destroyed, so that a run resuming from here on finds its token
  // already cancelled.
  life_.Cancel();
  if (HideObjectBase* hider = current_.Get()) hider->GetGameObject().Destroy();
}

bool HideAndSeekMediator::IsComplete() const {
  // A saved count above the number of stages still counts as complete, and so does an empty stage
  // list at count 0; without the manager nothing is complete.
  return services_.miniGames && services_.miniGames->GetHideAndSeekCompleteCount() >= StagesCount();
}

HideObjectBase* HideAndSeekMediator::CurrentHider() const {
  return current_.Get();
}

int32_t HideAndSeekMediator::HeroLevel() const {
  const CoreLogic::Characters::Progression* progression =
      services_.battle ? services_.battle->Progression() : nullptr;
  // At level 0 only rooms with a playerLevel of 0 or less are open.
  return progression != nullptr ? progression->Level() : 0;
}

Engine::Transform* HideAndSeekMediator::GetRandomSpawnPoint(HideAndSeekType type,
                                                            const Engine::Transform* excluded) {
  const Rooms::Rooms* rooms = scene_.rooms.Get();
  if (rooms == nullptr) return nullptr;
  return GetRandomSpawnPoint(rooms->GetAllRooms(), HeroLevel(), type, excluded, world_.GetRandom(),
                             candidates_);
}

Engine::Transform* HideAndSeekMediator::GetRandomSpawnPoint(
    const std::vector<Engine::Handle<Rooms::Room>>& rooms, int32_t level, HideAndSeekType type,
    const Engine::Transform* excluded, Engine::Random& random, std::vector<Engine::Transform*>& candidates) {
  // Only present places other than the last one are drawn from, so one draw always ends it.
  candidates.clear();
  Rooms::Room* firstOpen = nullptr;
  bool excludedPresent = false;
  for (const Engine::Handle<Rooms::Room>& handle : rooms) {
    Rooms::Room* room = handle.Get();
    // A room opens at its own level: a hero at level 5 gets rooms of playerLevel 5 but not 6.
    if (room == nullptr || room->playerLevel > level) continue;
    if (firstOpen == nullptr) firstOpen = room;
    for (const Engine::Handle<Engine::Transform>& point :
         room->hideAndSeekRoomDependencies.GetSpawnPointByType(type)) {
      Engine::Transform* place = point.Get();
      if (place == nullptr) continue;
      if (place == excluded) {
        // Noted rather than listed, so that it can be the answer when no other place turns up:
        // with A excluded, places A and B give B, and A alone gives A.
        excludedPresent = true;
        continue;
      }
      candidates.push_back(place);
    }
  }
  // The upper bound is taken as exclusive: three candidates give index 0, 1 or 2. It is drawn
  // before the empty check because the log below prints it.
  const int32_t index = random.Range(0, static_cast<int32_t>(candidates.size()));
  if (!candidates.empty()) return candidates[static_cast<size_t>(index)];
  // The cast only gives back the pointer that the loop met as a non-const place.
  if (excludedPresent) return const_cast<Engine::Transform*>(excluded);
  CoreLogic::Debug::LogError(fmt::format("GetRandomSpawnPoint bug with: {0} {1} {2}",
                                         static_cast<int32_t>(type), index, candidates.size()));
  return firstOpen != nullptr ? &firstOpen->GetTransform() : nullptr;
}

Engine::Tasks::Task<> HideAndSeekMediator::StartMiniGameAsync() {
  // Comes before isBreaking_ is cleared, so that a second call during a waiting stage cannot wipe
  // out a break the run has yet to see.
  if (inProgress_) co_return;
  isBreaking_ = false;
  // The count of found hiders is also the index of the next stage: with 2 of 5 found, the run
  // begins at index 2, the third stage.
  currentStageIndex_ = services_.miniGames ? services_.miniGames->GetHideAndSeekCompleteCount() : 0;
  if (currentStageIndex_ >= StagesCount() || !services_.scheduler || !services_.sceneLoader) co_return;
  // The mediator may go while a stage waits: every wait ends with it.
  const Engine::Tasks::CancellationToken life = life_.Token();
  Engine::Handle<Engine::Transform> previous;
  for (int32_t i = currentStageIndex_; i < StagesCount(); ++i) {
    // Set again for each stage, because the find before it cleared the flag.
    inProgress_ = true;
    const HideObjectWithType stage = config_.hideObjects[static_cast<size_t>(i)];
    Engine::Transform* point = GetRandomSpawnPoint(stage.hideAndSeekType, previous.Get());
    const Engine::Template* source = services_.sceneLoader->LoadTemplate(stage.hideObject);
    if (point == nullptr || source == nullptr) {
      CoreLogic::Debug::LogError("Hide-and-seek cannot place the hider " + stage.hideObject);
      // Each failing exit clears the flag, or the check at the top would refuse every later start.
      inProgress_ = false;
      co_return;
    }
    previous = Engine::Handle<Engine::Transform>(*point);
    Engine::GameObject& made =
        services_.sceneLoader->Instantiate(*source, point->Position(), point->Rotation());
    HideObjectBase* hider = made.GetComponent<HideObjectBase>();
    if (hider == nullptr) {
      CoreLogic::Debug::LogError("The hide-and-seek template " + stage.hideObject + " holds no hider");
      made.Destroy();
      inProgress_ = false;
      co_return;
    }
    const Engine::Handle<HideObjectBase> placed(*hider);
    current_ = placed;
    co_await hider->SpawnAsync();
    // Once cancelled, the mediator may be gone, so not even inProgress_ is written.
    if (life.IsCancellationRequested()) co_return;
    hider = placed.Get();
    if (hider == nullptr) {
      inProgress_ = false;
      co_return;
    }
    // The signal only clears the flag; saving and events follow when the loop below wakes, outside
    // the hider's own call.
    const Connection found = hider->IsComplete.Connect([this] { inProgress_ = false; });
    hider->SetObjectData(stage.festivalCurrencyReward,
                         services_.localization ? services_.localization->GetTranslation(stage.completeText)
                                                : stage.completeText);
    while (inProgress_ && !isBreaking_) co_await services_.scheduler->NextFixedStep(life);
    // A break wins over a find made in the same step: the stage is not saved, so the next run
    // plays it again.
    if (isBreaking_) {
      inProgress_ = false;
      if (HideObjectBase* left = placed.Get()) co_await left->DestroyAsync();
      if (!life.IsCancellationRequested()) current_ = {};
      co_return;
    }
    currentStageIndex_ = i + 1;
    // Saved before the leave animation, so that a mediator destroyed during it does not lose the
    // find.
    if (services_.miniGames) services_.miniGames->SetHideAndSeekProgress(i + 1);
    if (services_.eventManager)
      services_.eventManager->PushEvent(FE::CompleteFestivalHideAndSeekStageEvent{i + 1});
    if (HideObjectBase* done = placed.Get()) co_await done->DestroyAsync();
    if (life.IsCancellationRequested()) co_return;
    current_ = {};
  }
  // Reached only when the loop has run to its end, as breaks and failures return earlier; a start
  // with all stages already found does not announce again.
  if (services_.eventManager) services_.eventManager->PushEvent(FE::CompleteFestivalHideAndSeekEvent{});
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek
