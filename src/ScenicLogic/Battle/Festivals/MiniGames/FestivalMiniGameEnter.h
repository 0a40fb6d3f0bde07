// A festival mini-game's entrance in the chapter world: a zone with an NPC and an activity mark, both
// shown while the game can be started today. Walking into the pinata's entrance asks for the mini-games
// panel, whose Enter runs TryStartAction.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Festivals/FestivalMiniGameType.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::CoreLogic::Festivals {
class FestivalManager;
class FestivalMiniGamesManager;
}  // namespace TW::RH::CoreLogic::Festivals

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

class FestivalMiniGameEnter final : public Battle::UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.FestivalMiniGameEnter";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using E = FestivalMiniGameEnter;
    static const auto fields =
        MakeFields<E>(Field("miniGameType", &E::miniGameType_), Field("npcVisualContainer", &E::npcVisualContainer_),
                      Field("activityIcon", &E::activityIcon_));
    return fields;
  }

  // Takes the festival services and shows the NPC and the mark as today allows; run at every stage load
  // and new day.
  void Setup();
  void UpdateActivity();
  // Starts the game when it is open today.
  void TryStartAction();
  [[nodiscard]] CoreLogic::Festivals::MiniGameType Type() const { return miniGameType_; }

 protected:
  void OnPlayerInTrigger() override;

 private:
  CoreLogic::Festivals::MiniGameType miniGameType_ = CoreLogic::Festivals::MiniGameType::Pinata;
  Engine::Handle<Engine::GameObject> npcVisualContainer_;
  Engine::Handle<Engine::GameObject> activityIcon_;
  std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival_;
  std::shared_ptr<CoreLogic::Festivals::FestivalMiniGamesManager> miniGames_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
