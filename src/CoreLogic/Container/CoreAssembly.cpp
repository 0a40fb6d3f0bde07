#include "CoreLogic/Container/CoreAssembly.h"

#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Chapters/ChapterSelectionManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/DefaultInventoryManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Levels/LevelManager.h"
#include "CoreLogic/License/LicenseManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Container {

namespace {

// One line per manager, in the layer's declaration order; a new manager goes in at its place.
void RegisterManagers(ServiceCollection& services) {
  services.AddSingleton<ResistSystem::MobsResistancesManager>([](ServiceProvider& provider) {
    return std::make_shared<ResistSystem::MobsResistancesManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Events::EventManager>());
  });
  services.AddSingleton<QuickSave::QuickSaveManager>();
  services.AddSingleton<Haptic::HapticManager>();
  services.AddSingleton<TimeManagement::PauseManager>();
  services.AddSingleton<TimeManagement::TimeManager>();
  services.AddSingleton<Rewards::RewardsManager>();
  services.AddSingleton<RateUs::RateUsManager>([](ServiceProvider& provider) {
    return std::make_shared<RateUs::RateUsManager>(
        provider.GetRequiredService<const Configurations::MainConfig>()->StoreUrl,
        provider.GetRequiredService<const TimeManagement::TimeTool>()->Source(),
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>());
  });
  services.AddSingleton<Chapters::ChapterSelectionManager>();
  services.AddSingleton<License::LicenseManager>();
  services.AddSingleton<Levels::LevelManager>();
  services.AddSingleton<Items::ItemsManager>();
  services.AddSingleton<Items::DefaultInventoryManager>();
  services.AddSingleton<Inventory::InventoryManager>();
  services.AddSingleton<Items::FreeResurrectionManager>();
  services.AddSingleton<Defaults::DefsManager>();
  services.AddSingleton<Currency::CurrencyManager, Currency::ICurrencyManager>();
  services.AddSingleton<Chapters::ChaptersManager, Chapters::IChaptersManager>();
  services.AddSingleton<BattleLogic::BattleManager, BattleLogic::IBattleManager>(
      [](ServiceProvider& provider) {
        return std::make_shared<BattleLogic::BattleManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<Events::EventManager>(),
            provider.GetRequiredService<Currency::CurrencyManager>(),
            BattleLogic::BattleManager::Services::From(provider.weak_from_this()));
      });
  services.AddSingleton<Audio::AudioManager>();
  services.AddSingleton<BattleLogic::ActiveEffects::ActiveEffectsManager>([](ServiceProvider& provider) {
    return std::make_shared<BattleLogic::ActiveEffects::ActiveEffectsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Events::EventManager>());
  });
}

}  // namespace

const Assembly& CoreAssembly::Get() {
  static const Assembly assembly{"CoreLogic", &RegisterManagers};
  return assembly;
}

}  // namespace TW::RH::CoreLogic::Container
