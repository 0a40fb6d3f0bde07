// Enemies of the played stage (pooled views of the packed template, behaviour runners recorded) with the
// game's effect classes: timed effects given to them as the hero gives them, each enemy's hits written
// down by name with the seconds since the bed's clock was last set.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectData.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "ScenicLogic/EnemyBed.h"
#include "ScenicLogic/SceneEffectServices.h"

namespace TW::RH::Tests::DamageEffects {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace En = TW::RH::ScenicLogic::Battle::Entities::Enemies;
namespace DE = TW::RH::ScenicLogic::Battle::DamageEffect;
namespace AE = TW::RH::CoreLogic::BattleLogic::ActiveEffects;
using TW::RH::Common::Vector3;

class EnemyEffectsBed : public Enemies::EnemyBed {
 public:
  EnemyEffectsBed() { DE::RegisterDamageEffects(SceneEffectServices()); }

  // A started enemy of `maxHp` at `offset` from the hero, named in the record of hits.
  En::EnemyController& Enemy(const std::string& name, const Vector3& offset, float maxHp = 1000.0f) {
    En::EnemyController& enemy = Spawn(heroObject->GetTransform().Position() + offset, maxHp);
    names[&enemy] = name;
    connections.push_back(enemy.DamageReceived.Connect([this, name](const CL::BattleLogic::HitInfo&) {
      hits.push_back(fmt::format("{} {:.1f}", name, scene.loop.GetTime().GameTime() - origin));
    }));
    return enemy;
  }
  [[nodiscard]] std::shared_ptr<CL::Characters::PlayerCharacter> Hero() const {
    return std::dynamic_pointer_cast<CL::Characters::PlayerCharacter>(view->ModelPtr());
  }
  // The rules side's effect of class M, with `parameters`, applied to `target` on the hero's behalf.
  template <class M>
  std::shared_ptr<M> Give(En::EnemyController& target,
                          std::unordered_map<std::string, std::string> parameters) {
    AE::ActiveEffectData row;
    row.id_ = "given";
    row.parameters_ = std::move(parameters);
    auto model = std::make_shared<M>(row);
    const auto hero = Hero();
    model->Apply(Receiver(target), hero, *hero->ProjectileDamageCharacteristic());
    return model;
  }
  static std::shared_ptr<AE::IEffectReceiver> Receiver(En::EnemyController& enemy) {
    return std::dynamic_pointer_cast<AE::IEffectReceiver>(enemy.ModelPtr());
  }
  static DE::DamageEffectController& Holder(En::EnemyController& enemy) {
    return *enemy.GetGameObject().GetComponent<DE::DamageEffectController>();
  }
  // The clock of the hits starts now.
  void StartClock() { origin = Now(); }
  [[nodiscard]] double Now() const { return scene.loop.GetTime().GameTime(); }
  void AdvanceTo(double sinceOrigin) {
    while (Now() - origin < sinceOrigin - 1e-9) scene.loop.Step();
  }
  [[nodiscard]] std::vector<std::string> HitsOf(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& hit : hits)
      if (hit.rfind(name + " ", 0) == 0) found.push_back(hit);
    return found;
  }
  [[nodiscard]] int Calls(const std::string& call) const {
    int count = 0;
    for (const auto& made : runners->log->calls) count += made == call ? 1 : 0;
    return count;
  }

  std::map<const En::EnemyController*, std::string> names;
  std::vector<std::string> hits;
  std::vector<TW::RH::Common::Connection> connections;
  double origin = 0.0;
};

}  // namespace TW::RH::Tests::DamageEffects
