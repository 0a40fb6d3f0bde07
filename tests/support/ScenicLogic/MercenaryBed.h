// The played chapter_1 battle with the rules' mercenaries: the stage's two posts (miner, herbalist) and
// its altar from the packed content, a mercenary manager over a small table of its own (altar open from
// hero level 1 with one place, miner at most level 2, herbalist 1; patrolman damage 50), and enemies
// spawned through the enemies manager that stand still under the recording runners. The hero holds his
// fire, so only patrolmen hurt the enemies.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/TimeManagement/SystemClock.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarController.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/Battle/Entities/MercenaryPatrolController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenaryCollectingInfoBar.h"
#include "ScenicLogic/ManagerBed.h"
#include "ScenicLogic/WorldEvents.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::Mercenaries {

using namespace TW::RH::Tests::Enemies;
namespace Merc = CL::BattleLogic::Mercenary;
namespace Ent = SL::Battle::Entities;

// The distance in the ground plane, heights ignored.
inline float FlatDistance(const Vector3& a, const Vector3& b) {
  // Both heights go in as zero, so (3, 5, 0) and (0, 1, 4) are 5 apart whatever their y.
  return glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z));
}

// MakeRules finds the altar's hero level by the exact text `"bannerTimer":3600,"heroLevel":1`, so
// that run of characters has to stay in here unbroken, spaces included. The costs stay under the
// 1000 Soft that Hire adds per call.
inline constexpr std::string_view kMercenaryDefinitions = R"({"container":[
 {"$type":"TW.RH.CoreLogic.Mercenary.Data.MercenaryDataContainer",
  "mercenarySettings":{"currency_changed_message":"mercenary_collect","time_delay":60,)"
                                                          R"("max_offline_duration":120,
                       "max_online_duration":60},
  "mercenaryCommonData":[{"id":"miner","mercenary_type":"miner","_currencyType":"Soft","_maxLevel":2,)"
                                                          R"("_chapterId":"chapter_1"},
                         {"id":"herbalist","mercenary_type":"herbalist","_currencyType":"HeroProgress",)"
                                                          R"("_maxLevel":1,
                          "_chapterId":"chapter_1"}],
  "mercenariesData":[{"id":"miner_0","mercenary_type":"miner","level":0,"collectPower":5,)"
                                                          R"("_currencyCost":{"Soft":300},
                      "hero_level":1,"patrolman_damage":50},
                     {"id":"miner_1","mercenary_type":"miner","level":1,"collectPower":5,)"
                                                          R"("_currencyCost":{"Soft":600},
                      "hero_level":1,"patrolman_damage":10},
                     {"id":"herbalist_0","mercenary_type":"herbalist","level":0,"collectPower":1,)"
                                                          R"("_currencyCost":{"Soft":100},
                      "hero_level":1,"patrolman_damage":20}],
  "altarCommonData":{"defaultAltarRewardMultiplier":1,"rvAltarRewardMultiplier":2,)"
                                                          R"("rvAltarBannerMultiplier":1.5,
                     "bannerTimer":3600,"heroLevel":1},
  "altarUpgradeData":[{"id":"off_0","upgradeType":"OfflineTimer","upgradeLevel":0,"upgradeValue":180},
                      {"id":"on_0","upgradeType":"OnlineTimer","upgradeLevel":0,"upgradeValue":90},
                      {"id":"roster_0","upgradeType":"Roster","upgradeLevel":0,"upgradeValue":1},
                      {"id":"roster_1","upgradeType":"Roster","upgradeLevel":1,"upgradeValue":2}]}]})";

// Writes down the mercenary records of the bus.
class MercenaryJournal final : public CL::Events::Receiver {
 public:
  // The bus is given `this`, so the journal has to stay at one address while subscribed; the bed
  // keeps it on the heap for that. Records sent before construction are not in the lists.
  explicit MercenaryJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&MercenaryJournal::OnCollected>(this);
    bus.SubscribeTo<&MercenaryJournal::OnPlaced>(this);
  }
  // Whole records in the order of arrival; nothing here clears them, so a test that looks at one
  // step compares sizes or clears the list itself.
  std::vector<Merc::Events::MercenaryCollectedEvent> collected;
  std::vector<std::string> placed;

 private:
  void OnCollected(const Merc::Events::MercenaryCollectedEvent& e) { collected.push_back(e); }
  void OnPlaced(const Merc::Events::MercenaryPlacedAtAltarEvent& e) { placed.push_back(e.MercenaryId); }
};

// What the bed's rules keep; made before the battle, whose loading already reads them.
struct MercenaryRules {
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  // Null until MakeRules fills it, as is `mercenaries`.
  std::shared_ptr<const CL::Mercenary::Data::MercenaryDataContainer> data;
  std::shared_ptr<Merc::MercenaryManager> mercenaries;
  // The rules' clock reads this at each call, so assigning a new value is enough to move that
  // clock.
  int64_t utcNow = 1798372800000;
};

// The order of the bases matters: MercenaryRules comes first so that the store and `utcNow`
// already exist when ManagerBed's constructor calls back into MakeRules. With the bases swapped,
// the callback would use members not yet constructed.
class MercenaryBed : public MercenaryRules, public ManagerBed {
 public:
  // `before` (may be empty) runs on the fresh rules, before the stage loads; the altar opens at
  // `altarHeroLevel`.
  explicit MercenaryBed(const std::function<void(MercenaryBed&)>& before = {}, int altarHeroLevel = 1)
      : ManagerBed([this, before, altarHeroLevel](ScenicTestWorld& world) {
          // Runs inside the base's constructor. The rules are usable here, but ManagerBed's own
          // members and `mercenaryJournal` are not constructed yet, so `before` may call Hire but
          // must not touch `manager` or the journal.
          MakeRules(altarHeroLevel);
          // Calling an empty std::function throws, hence the test.
          if (before) before(*this);
          // Has to follow MakeRules, since the pointer is null before it, and come ahead of the
          // stage's loading, which reads the rules.
          world.services.AddInstance(mercenaries);
          return std::static_pointer_cast<En::IEnemyAIControllerFactory>(runners);
        }) {
    // Made only after the battle is built, so the journal starts with what is sent from here on.
    mercenaryJournal = std::make_unique<MercenaryJournal>(*scene.bus);
    auto* shooter =
        heroObject->GetComponentInChildren<SL::Battle::Player::Shooting::PlayerShootingController>(true);
    // A hero without a shooting controller is left as he is and the bed is still built.
    if (shooter != nullptr) shooter->SetWeapon(CL::Equipment::WeaponType::Knife, nullptr);
    scene.loop.Step();
  }

  void MakeRules(int altarHeroLevel) {
    std::string text(kMercenaryDefinitions);
    const std::string level = R"("bannerTimer":3600,"heroLevel":1)";
    // Replaces the first match only: with `altarHeroLevel` 3 the text ends in `"heroLevel":3`. If
    // the table's wording no longer matches, find gives npos and replace throws std::out_of_range.
    text.replace(text.find(level), level.size(),
                 R"("bannerTimer":3600,"heroLevel":)" + std::to_string(altarHeroLevel));
    const auto definitions =
        std::make_shared<const CL::Common::Definitions>(CL::Common::Definitions::FromJson(text));
    data = definitions->Find<CL::Mercenary::Data::MercenaryDataContainer>();
    // The clock's lambda captures `this`, so the bed must stay where it was built, and the manager
    // must not ask the time after the bed is gone.
    mercenaries = std::make_shared<Merc::MercenaryManager>(
        store, nullptr, session.bus, data, session.currency, session.clock,
        std::make_shared<CL::TimeManagement::SystemClock>([this] { return utcNow; }),
        CL::Container::LazyDependency<CL::BattleLogic::BattleManager>(session.provider));
    mercenaries->Setup();
    // Done before `before` runs, so a mercenary hired there comes too late for this calculation.
    mercenaries->CalculateOfflineReward();
  }

  // Pays and buys the next level of `id`.
  void Hire(const std::string& id) {
    // 1000 covers the dearest level in the table, 600. It is added on every call, whether or not
    // the purchase goes through, and what is not spent stays in the balance.
    session.currency->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, 1000);
    mercenaries->UpgradeLevelMercenarySpotByType(id);
  }
  // One online step of the rules' clock.
  void Gather() {
    // Counted from the session's time, not from `utcNow`: a stamp of 1000000 becomes 1061000, and
    // a second call gives 1122000.
    const int64_t now = session.time->GetTimeStamp() + 61000;
    session.time->LockTime(now);
    // Session time, `utcNow` and the tick's stamp must be the same value, or the manager would see
    // two different times in one step.
    utcNow = now;
    mercenaries->Tick(CL::TimeManagement::Timestamp{now});
  }
  Ent::MercenaryController& Post(const std::string& id) {
    std::vector<Ent::MercenaryController*> posts;
    scene.world.FindObjectsOfType(posts, true);
    for (auto* post : posts)
      if (post->MercenaryId() == id) return *post;
    // Reached when no post carries the id; callers get an exception, never a dangling reference.
    throw std::runtime_error("no post " + id);
  }
  // Null when the post has no patrol controller, or when that controller has no patrolman to give;
  // an unknown id still throws through Post.
  Ent::PatrolmanController* Patrolman(const std::string& id) {
    auto* patrol = Post(id).PatrolController();
    return patrol != nullptr ? patrol->Patrolman() : nullptr;
  }
  // Counts over the whole world, not per post.
  [[nodiscard]] size_t Patrolmen() {
    std::vector<Ent::PatrolmanController*> all;
    scene.world.FindObjectsOfType(all, true);
    return all.size();
  }
  [[nodiscard]] size_t Labels() {
    std::vector<SL::Battle::UI::Mercenaries::MercenaryCollectingInfoBar*> all;
    scene.world.FindObjectsOfType(all, true);
    return all.size();
  }
  Ent::Altar::MercenaryAltarController& Altar() {
    auto* altar = scene.world.FindObjectOfType<Ent::Altar::MercenaryAltarController>(true);
    if (altar == nullptr) throw std::runtime_error("no altar");
    return *altar;
  }
  [[nodiscard]] static bool ChildActive(TW::RH::Engine::GameObject& root, std::string_view name) {
    // Looks only through the root's own list of children, and the first one with the name decides;
    // a deeper descendant ends in the exception.
    for (const auto& child : root.GetTransform().Children())
      if (child->Name() == name) return child->ActiveSelf();
    throw std::runtime_error("no child " + std::string(name));
  }
  // Puts the hero on `point` and lets the physics see him there.
  void PutHero(const Vector3& point) {
    heroObject->GetTransform().SetPosition(point);
    scene.loop.Step(2);
  }
  // Only sends the record: the world, the rules and the journal stay the same objects, and no
  // frame is run here.
  void LoadStageAgain() { scene.bus->PushEvent(SL::StageLoadedEvent{}); }

  std::unique_ptr<MercenaryJournal> mercenaryJournal;
};

}  // namespace TW::RH::Tests::Mercenaries
