// Objects the chapter world places by hand for one level (a stage's base with its pads and posts, its
// spawn points). The chapter's scene is loaded for every stage of the chapter, so on a stage of any other
// level the group switches itself off as it is created, before its objects register; without a current
// stage it is kept as authored.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::ScenicLogic::Battle::Levels {

class LevelObjectGroup : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.LevelObjectGroup";

  // Keys: ScenicLogic/Battle/Levels/LevelsFields.cpp
  static const Json::Fields<LevelObjectGroup>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The level whose stage the group's objects belong to.
  [[nodiscard]] const std::string& LevelId() const { return levelId_; }

 protected:
  void OnAwake() override;

 private:
  std::string levelId_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
