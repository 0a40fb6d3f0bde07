/*
 * Adds the battle-side managers, the device clock and the store to a service collection as
 * singletons. Most entries name a class and perhaps the interfaces it serves; three carry a
 * factory that spells out the constructor arguments. Those factories look up DefsManager and
 * CurrencyManager, which RegisterItemsManagers adds, and also the state provider, the log and the
 * event manager, which must be registered elsewhere.
 */
#include "CoreLogic/Container/CoreManagers.h"

#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characters/CharactersManager.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Shop/LocalIapManager.h"
#include "CoreLogic/TimeManagement/SystemClock.h"

namespace TW::RH::CoreLogic::Container {

void RegisterBattleManagers(ServiceCollection& services) {
  services.AddSingleton<Characters::CharactersManager>();
  services.AddSingleton<Characteristics::CharacteristicsManager>();
  services.AddSingleton<Chapters::ChaptersManager, Chapters::IChaptersManager>();
  // The last constructor argument is a bundle made from a weak pointer to the container. A shared
  // pointer kept there would let the container and its singleton hold each other alive.
  // weak_from_this gives an empty pointer unless the provider is already owned by a shared_ptr.
  services.AddSingleton<BattleLogic::BattleManager, BattleLogic::IBattleManager,
                        BattleLogic::IBattleProgression>([](ServiceProvider& provider) {
    // CurrencyManager is looked up while the battle manager is being made, so a chain of
    // constructors leading from it back to BattleManager would close a cycle; LazyDependency
    // exists for such links. C++ leaves the order in which these arguments are evaluated open, so
    // none may rely on another having run first.
    return std::make_shared<BattleLogic::BattleManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<CoreLogic::Events::EventManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>(),
        BattleLogic::BattleManager::Services::From(provider.weak_from_this()));
  });
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeShopManager>();
  services.AddSingleton<BattleLogic::ResurrectionManager>();
  services.AddSingleton<Audio::AudioManager>();
  services.AddSingleton<Advertisement::AdvertisementManager>();
  services.AddSingleton<BattleLogic::ActiveEffects::ActiveEffectsManager>([](ServiceProvider& provider) {
    return std::make_shared<BattleLogic::ActiveEffects::ActiveEffectsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<CoreLogic::Events::EventManager>());
  });
  services.AddSingleton<Account::AccountManager, Account::IAccountManager>();
  services.AddSingleton<BattleLogic::Abilities::AbilitiesManager>([](ServiceProvider& provider) {
    // The callback below captures this shared pointer by value, so the chapters manager lives at
    // least as long as the callback. The chapter ids are read at each call, not copied at
    // construction, and the explicit reference return type keeps the vector from being copied.
    // CommonData, in contrast, is fetched once, when the factory runs.
    auto chapters = provider.GetRequiredService<Chapters::ChaptersManager>();
    return std::make_shared<BattleLogic::Abilities::AbilitiesManager>(
        provider.GetRequiredService<Defaults::DefsManager>()->CommonData(),
        [chapters]() -> const std::vector<std::string>& { return chapters->AllChapterIds(); },
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<CoreLogic::Events::EventManager>());
  });
  // The device's UTC clock, which the mercenaries' offline income reads.
  services.AddSingleton<TimeManagement::SystemClock>();
  // Real-money purchases go to the local store until the platform's store is built.
  services.AddSingleton<Shop::LocalIapManager, Shop::IIapManager>();
}

}  // namespace TW::RH::CoreLogic::Container
