/*
 * Makes the game mode types known to the engine by name, in two registries: one for components,
 * one for the widgets that interface templates place on elements. Both functions only fill the
 * registry they are handed and keep nothing themselves. Register is a template over the concrete
 * type, which is why the full header of each registered class is included above.
 */
#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnterAnimationController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAnimationController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAsEnemy.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectWithTrigger.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/Pinata/FestivalPinataBossController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerAnimationEvents.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/ArenaResultView.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTab.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTrigger.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerWindow.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/InArenaVisibility.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveEnter.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/Views/MobsWaveEnterWindow.h"
#include "ScenicLogic/FeatureComponents.h"

namespace TW::RH::ScenicLogic {

// Covers the mob waves, the arena duels and the festival mini-games. A new component of these
// modes needs its own Register line here as well as its header.
void RegisterGameModesComponents(Engine::ComponentRegistry& registry) {
  namespace MobsWave = Battle::GameModes::MobsWave;
  namespace FakeMultiplayer = Battle::GameModes::FakeMultiplayer;
  registry.Register<MobsWave::MobsWaveController>();
  registry.Register<MobsWave::ArenaMobsWaveController>();
  registry.Register<MobsWave::MobsWaveEnter>();
  registry.Register<MobsWave::UI::MobsWaveWindow>();
  registry.Register<MobsWave::UI::Views::MobsWaveEnterWindow>();
  registry.Register<FakeMultiplayer::ArenaController>();
  registry.Register<FakeMultiplayer::FakePlayerController>();
  registry.Register<FakeMultiplayer::FakePlayerAnimationEvents>();
  registry.Register<FakeMultiplayer::UI::FakeMultiplayerTrigger>();
  // The window is registered as a component, while the page it may hold, FakeMultiplayerTab, is a
  // widget and goes into the other registry below.
  registry.Register<FakeMultiplayer::UI::FakeMultiplayerWindow>();
  registry.Register<Battle::Festivals::MiniGames::FestivalMiniGameController>();
  registry.Register<Battle::Festivals::MiniGames::FestivalMiniGameEnter>();
  registry.Register<Battle::Festivals::MiniGames::Pinata::FestivalPinataBossController>();
  registry.Register<Battle::Festivals::MiniGames::FestivalMiniGameEnterAnimationController>();
  namespace Hiders = Battle::Festivals::MiniGames::HideAndSeek::Hiders;
  registry.Register<Hiders::HideObjectWithTrigger>();
  registry.Register<Hiders::HideObjectAsEnemy>();
  registry.Register<Hiders::HideObjectAnimationController>();
}

// These types sit on elements of an interface tree and are named by the "type" key of a template,
// such as {"type": "InArenaVisibility"}.
void RegisterGameModesWidgets(Engine::Ui::WidgetRegistry& registry) {
  namespace FakeMultiplayer = Battle::GameModes::FakeMultiplayer;
  registry.Register<FakeMultiplayer::UI::ArenaResultView>();
  registry.Register<FakeMultiplayer::UI::InArenaVisibility>();
  // FakeMultiplayerWindow searches its view for this widget and, when it finds one, leaves the
  // views and buttons to it; otherwise it binds its own.
  registry.Register<FakeMultiplayer::UI::FakeMultiplayerTab>();
}

}  // namespace TW::RH::ScenicLogic
