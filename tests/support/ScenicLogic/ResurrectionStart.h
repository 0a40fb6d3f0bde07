// One start of the game for the revive rules: the real battle session, the wallet, the free
// resurrections and the advertising gate with the local advert stand-in, over a text save store.
#pragma once

#include <memory>
#include <utility>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/SessionWorld.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"

namespace TW::RH::Tests::Session {

struct Day final : CL::TimeManagement::IDayRestored {
  TW::RH::Common::Signal<>& DayRestoredSignal() override { return restored; }
  TW::RH::Common::Signal<> restored;
};

// One start of the game: the session begun or restored, the revive rules set up over the saves.
class Start {
 public:
  Start(Device& device, std::shared_ptr<Day> day,
        std::shared_ptr<ScenicLogic::Advertisement::LocalAdvertisementProvider> ads)
      : world(device, kSessionDefinitions, [day](CL::Container::ServiceCollection& services) {
          services.AddInstance<CL::TimeManagement::IDayRestored>(
              std::static_pointer_cast<CL::TimeManagement::IDayRestored>(day));
          services.AddSingleton<CL::Advertisement::AdvertisementManager>(
              &CL::Advertisement::AdvertisementManager::Create);
          services.AddSingleton<CL::BattleLogic::ResurrectionManager>();
        }) {
    EXPECT_EQ(world.StartSession(), nullptr);
    world.provider->GetRequiredService<CL::Advertisement::AdvertisementManager>()->SetProvider(
        std::move(ads));
    free = world.provider->GetRequiredService<CL::Items::FreeResurrectionManager>();
    free->Setup();
    revive = world.provider->GetRequiredService<CL::BattleLogic::ResurrectionManager>();
    revive->Setup();
  }
  [[nodiscard]] bool HeroRises() const { return world.battle->Player()->HealthCharacteristic()->IsRising(); }

  SessionWorld world;
  std::shared_ptr<CL::Items::FreeResurrectionManager> free;
  std::shared_ptr<CL::BattleLogic::ResurrectionManager> revive;
};

}  // namespace TW::RH::Tests::Session
