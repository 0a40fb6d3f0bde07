// What the festival mini-games window and its parts read and raise; any of them may be missing (a test
// bed without the rules), and each part then does what it can without.
#pragma once

#include <memory>

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Festivals {
class FestivalManager;
class FestivalMiniGamesManager;
}  // namespace TW::RH::CoreLogic::Festivals
namespace TW::RH::CoreLogic::TimeManagement {
class LocalClock;
class PauseManager;
}  // namespace TW::RH::CoreLogic::TimeManagement
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

struct FestivalMiniGamesServices {
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager;
  std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival;
  std::shared_ptr<CoreLogic::Festivals::FestivalMiniGamesManager> miniGames;
  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pause;
  std::shared_ptr<const CoreLogic::TimeManagement::LocalClock> clock;
  std::shared_ptr<Engine::Timers::TimerService> timers;
  std::shared_ptr<Localization::LocalizationManager> localization;
  // The currency icons.
  std::shared_ptr<GameResources::AtlasSpritesResource> resource;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
