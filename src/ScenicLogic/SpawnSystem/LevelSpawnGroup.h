// The chapter world's spawn points placed by hand for one level. On a stage of any other level the group
// switches itself off as it is created, before its points register, so they never spawn there; the
// level's own waves are built instead only where no such group serves it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::SpawnSystem {

class LevelSpawnGroup final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.SpawnSystem.LevelSpawnGroup";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<LevelSpawnGroup>(Field("levelId", &LevelSpawnGroup::levelId_));
    return fields;
  }

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The level whose stage the group's points serve.
  [[nodiscard]] const std::string& LevelId() const { return levelId_; }

  // Whether an active group of `world` serves the level `levelId`.
  [[nodiscard]] static bool ServesLevel(const Engine::World& world, const std::string& levelId);

 protected:
  // Off when the session's current stage is known and is on another level; kept as authored without one.
  void OnAwake() override;

 private:
  std::string levelId_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
