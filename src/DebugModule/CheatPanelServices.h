// The managers and hooks the developer panel acts on, apart from the panel itself: the battle interface
// holds them from injection until it builds the panel, and its header need not see the panel's.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/NpcManagement/NpcType.h"
#include "DebugModule/ISaveCheatsSettings.h"

namespace TW::RH::CoreLogic::Account {
class AccountManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave {
class MobsWavesManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Talents {
class TalentManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}

namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::Project::Scripts::Debug {

// The device's memory, in megabytes.
struct MemoryReading {
  float availableMb = 0.0f;
  float totalMb = 0.0f;
};

// The managers the pages act on; each may be missing, and its page then does nothing.
struct CheatPanelServices {
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle;
  std::shared_ptr<CoreLogic::Account::AccountManager> account;
  std::shared_ptr<CoreLogic::TimeManagement::TimeTool> timeTool;
  std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager> abilities;
  std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventory;
  std::shared_ptr<CoreLogic::Items::ItemsManager> items;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shop;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters;
  std::shared_ptr<CoreLogic::Talents::TalentManager> talents;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisement;
  std::shared_ptr<CoreLogic::GameModes::MobsWave::MobsWavesManager> mobsWaves;
  // The save switches of the next start.
  std::shared_ptr<ISaveCheatsSettings> saveSwitches;
  // Copies every save to its backup.
  std::function<void()> saveBackup;
  // Starts the chapter just selected: the tutorial goes off and the interface's input is blocked, the
  // chapter loads behind the loading screen, and the input comes back once it stands.
  std::function<void()> startChapterRequest;
  // Calls an offering character onto the stage (the characters live with the interface).
  std::function<void(CoreLogic::BattleLogic::NpcManagement::NpcType)> callNpc;
  // Marks a tutorial step done (the tutorial lives with the interface).
  std::function<void(const std::string&)> completeTutorialStep;
  std::function<MemoryReading()> readMemory;
  Engine::Log* log = nullptr;
};

}  // namespace TW::RH::Project::Scripts::Debug
