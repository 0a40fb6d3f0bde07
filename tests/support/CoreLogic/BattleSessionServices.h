// The battle session's registrations (the session, its characteristics, abilities and active effects),
// shared by the worlds that start a real session.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characters/CharactersManager.h"
#include "CoreLogic/Characters/Data/ProgressionData.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"
#include "CoreLogic/StateLoading/IStateProvider.h"

namespace TW::RH::Tests::Session {

namespace CL = TW::RH::CoreLogic;

// The battle session with its level track, loot rolls, tag resistances, characteristics, abilities and
// active effects over `common`, as the rules container registers them; `chapterIds` (the chapters open to
// abilities) must outlive the container.
inline void AddBattleSession(CL::Container::ServiceCollection& services,
                             std::shared_ptr<const CL::Defaults::Data::CommonData> common,
                             std::shared_ptr<const CL::Characters::Data::ProgressionData> progression,
                             std::shared_ptr<CL::Events::EventManager> bus,
                             const std::vector<std::string>& chapterIds) {
  // The pointer is moved into the container, so progression is empty from here on and must not be
  // used further down.
  services.AddInstance<const CL::Characters::Data::ProgressionData>(std::move(progression));
  services.AddSingleton<CL::Characters::CharactersManager>();
  services.AddSingleton<CL::Loot::LootSystem>();
  // The resistances manager takes the data by reference, and a null common cannot be dereferenced.
  // Without common this service is therefore left out, while the active effects and abilities
  // below are still registered and receive the null pointer.
  if (common) {
    services.AddSingleton<CL::ResistSystem::MobsResistancesManager>(
        [common](CL::Container::ServiceProvider&) {
          return std::make_shared<CL::ResistSystem::MobsResistancesManager>(*common, nullptr);
        });
  }
  services.AddSingleton<CL::Characteristics::CharacteristicsManager>();
  // The lambda copies both shared pointers, so the data and the bus live at least as long as this
  // registration, even if the caller lets go of its own.
  services.AddSingleton<CL::BattleLogic::ActiveEffects::ActiveEffectsManager>(
      [common, bus](CL::Container::ServiceProvider&) {
        return std::make_shared<CL::BattleLogic::ActiveEffects::ActiveEffectsManager>(common, bus);
      });
  // The chapter list is captured by reference and the getter returns that same vector, so chapters
  // the caller adds later show up at the next call. The state provider comes from the container
  // and is not registered in this function; the caller has to add it.
  services.AddSingleton<CL::BattleLogic::Abilities::AbilitiesManager>(
      [common, bus, &chapterIds](CL::Container::ServiceProvider& p) {
        return std::make_shared<CL::BattleLogic::Abilities::AbilitiesManager>(
            common, [&chapterIds]() -> const std::vector<std::string>& { return chapterIds; },
            p.GetRequiredService<CL::StateLoading::IStateProvider>(), nullptr, bus);
      });
  // State provider, event manager and currency manager must be registered by the caller. The event
  // manager is looked up in the container while the managers above use the bus argument, so the
  // caller should register that same bus, or the session and its abilities would use different
  // ones. The container is passed as a weak pointer: a strong one held by a service that the
  // container owns would form a cycle. It is empty unless a shared_ptr owns the provider.
  services.AddSingleton<CL::BattleLogic::BattleManager>([](CL::Container::ServiceProvider& p) {
    return std::make_shared<CL::BattleLogic::BattleManager>(
        p.GetRequiredService<CL::StateLoading::IStateProvider>(), nullptr,
        p.GetRequiredService<CL::Events::EventManager>(),
        p.GetRequiredService<CL::Currency::CurrencyManager>(),
        CL::BattleLogic::BattleManager::Services::From(p.weak_from_this()));
  });
}

}  // namespace TW::RH::Tests::Session
