/*
 * Places the hero for a stage and, on a first start, plays his entrance. SpawnPlayer turns the
 * joystick and HUD off, then starts the drop and the camera sizing; PlaySpawnEffect turns them on
 * again at the landing and may schedule the level-up window. On other starts the hero is simply
 * set on the respawn marker. Initialize must come first, since without a hero SpawnPlayer returns
 * at once.
 */
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"

#include "Engine/Log.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

void PlayerSpawner::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void PlayerSpawner::Initialize(Player::PlayerController& playerController,
                               std::function<bool()> canGenerateAdditional) {
  playerController_ = Engine::Handle<Player::PlayerController>(playerController);
  Injection::ScenicInjector::Inject(*this);
  canGenerateAdditional_ = std::move(canGenerateAdditional);
}

// Searches the world only while a handle is empty, so a marker once found is reused by later
// spawns.
void PlayerSpawner::FindMarkers() {
  if (!startPoint_)
    startPoint_ = Engine::Handle<PlayerStartPoint>(GetWorld().FindObjectOfType<PlayerStartPoint>());
  if (!respawnPoint_)
    respawnPoint_ = Engine::Handle<PlayerRespawnPoint>(GetWorld().FindObjectOfType<PlayerRespawnPoint>());
}

void PlayerSpawner::SpawnPlayer(bool isFirstStart) {
  Player::PlayerController* hero = playerController_.Get();
  if (hero == nullptr) return;
  FindMarkers();
  // Cancels a level-up window still pending from an earlier spawn.
  levelUpWindowDelay_.Dispose();
  const PlayerStartPoint* start = startPoint_.Get();
  const PlayerRespawnPoint* respawn = respawnPoint_.Get();
  // Only the first stage of a chapter has a start marker: an entrance elsewhere runs in to the respawn
  // point.
  const Engine::Component* target = isFirstStart && start != nullptr
                                        ? static_cast<const Engine::Component*>(start)
                                        : static_cast<const Engine::Component*>(respawn);
  // On a first start this is reached only when both markers are missing, as the respawn point
  // stands in for the start. The hero then stays where he was.
  if (target == nullptr) {
    if (Engine::Log* log = GetWorld().GetLog())
      log->Error(std::string("the battle scene has no ") +
                 (isFirstStart ? "PlayerStartPoint" : "PlayerRespawnPoint"));
    return;
  }
  const Vector3 marker = target->GetTransform().Position();
  const Vector3 position =
      isFirstStart ? Vector3(marker.x + offset_.x, marker.y + offset_.y, (marker.z + offset_.z) * kRowDepth)
                   : marker;
  hero->Set(position);
  if (isFirstStart) {
    if (eventManager_) eventManager_->PushEvent(JoystickEventData{false});
    hero->SetActiveHud(false);
    if (mover_) mover_->Dispose();
    if (cameraSizer_) cameraSizer_->Dispose();
    // Emptied as well as disposed, so that without timers the null check below takes the path with
    // no drop.
    mover_.reset();
    cameraSizer_.reset();
    if (timers_) {
      mover_ =
          std::make_unique<Mover>(hero->GetGameObject(), position, marker, *timers_, GetWorld().GetTime());
      if (Engine::Rendering::SceneCamera* camera = mainCamera_.Get()) {
        const float size = camera->lens.orthographicSize;
        // Gets the current size scaled by the authored share, then the current size itself: with
        // 10 and 0.8 these are 8 and 10.
        cameraSizer_ = std::make_unique<Common::CameraUtils::CameraSizer>(
            camera->lens, size * cameraSizePercents_, size, *timers_, GetWorld().GetTime());
      }
    }
    if (mover_) {
      mover_->StartMove(totalTime_, [this] { PlaySpawnEffect(); });
    } else {
      // With no mover there is no landing to wait for, so the effect runs at once; otherwise the
      // joystick and HUD would stay off.
      PlaySpawnEffect();
    }
    if (Player::IPlayerAnimationController* animation = hero->AnimationController()) animation->SetSpawn();
    if (Audio::PlayerAudioController* audio = hero->AudioController()) audio->PlaySpawnSound();
    if (cameraSizer_) cameraSizer_->Start(cameraTime_);
  }
  if (auto camera = Common::InterfaceHandle<Player::ICameraMovingController>(
          GetWorld().FindObjectOfType<Player::ICameraMovingController>(true)))
    camera->SetTarget(hero->GetGameObject());
}

// Usually runs from the mover's callback some time after the spawn, so the hero is looked up
// again.
void PlayerSpawner::PlaySpawnEffect() {
  Player::PlayerController* hero = playerController_.Get();
  if (hero == nullptr) return;
  if (Engine::Particles::ParticleSystem* drop = dropFx_.Get()) {
    drop->GetTransform().SetPosition(hero->GetTransform().Position());
    drop->GetTransform().SetRotation(TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    drop->Play();
  }
  hero->InitializeFx();
  if (eventManager_) eventManager_->PushEvent(JoystickEventData{true});
  hero->SetActiveHud(true);
  // The condition is asked at the landing, not when it was handed over, and an empty one counts as
  // no.
  if (!canGenerateAdditional_ || !canGenerateAdditional_() || !timers_) return;
  // The subscription is kept so that the next spawn or OnDestroy can cancel the window.
  levelUpWindowDelay_ = timers_->After(DelayToLevelUpWindow, Engine::Tasks::TimeKind::Game, [this] {
    if (eventManager_)
      eventManager_->PushEvent(
          BattleShowWindowEvent(std::make_shared<Types::LevelUpWindowData>(false), true));
  });
}

void PlayerSpawner::OnStageLoaded() {
  if (Player::PlayerController* hero = playerController_.Get()) hero->OnStageLoaded();
}

// The pending callbacks of the delay and the mover capture this spawner, so they are ended before
// it goes away.
void PlayerSpawner::OnDestroy() {
  levelUpWindowDelay_.Dispose();
  if (cameraSizer_) cameraSizer_->Dispose();
  if (mover_) mover_->Dispose();
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels
