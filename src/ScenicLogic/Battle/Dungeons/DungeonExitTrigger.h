// The way out of a dungeon: walking in once the dungeon's goal is met ends the run as won (the current
// dungeon is cleared in the save and CompleteDungeonBattleEvent is raised); before that it does nothing.
//
// A hero trigger. Scene values: "_dungeon".
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

class DungeonExitTrigger final : public UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Dungeons.DungeonExitTrigger";

  // Keys: ScenicLogic/Battle/Dungeons/DungeonsFields.cpp
  static const Json::Fields<DungeonExitTrigger>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] bool IsActive() const { return isActive_; }

 protected:
  void OnPlayerInTrigger() override;

 private:
  std::shared_ptr<CoreLogic::Dungeons::DungeonsManager> manager_;
  Engine::Handle<Dungeon> dungeon_;
  bool isActive_ = false;
  Connection completed_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
