// A festival mini-game's entrance in the chapter world: a zone with an NPC and an activity mark, both
// shown while the game can be started today. Walking into the pinata's entrance asks for the mini-games
// panel, whose Enter runs TryStartAction; walking into hide-and-seek's starts a new run at once. The
// hide-and-seek NPC leaves through its portal while a run started today is not complete, and such a run
// goes on at every stage load.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Festivals/FestivalMiniGameType.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnterAnimationController.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::CoreLogic::Festivals {
class FestivalManager;
class FestivalMiniGamesManager;
}  // namespace TW::RH::CoreLogic::Festivals

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

class FestivalMiniGameEnter final : public Battle::UI::Triggers::PlayerTrigger {
 public:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.FestivalMiniGameEnter";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalMiniGameEnter>& JsonFields();

  // Shows the NPC and the mark as today allows, after hide-and-seek's break of a run from the stage
  // before, and goes on with a run started today; run at every stage load and new day.
  void Setup();
  void UpdateActivity();
  // Starts the game when it is open today (hide-and-seek from its first stage).
  void TryStartAction();
  // A hide-and-seek run started today goes on.
  void ContinueStartedMiniGames();
  [[nodiscard]] CoreLogic::Festivals::MiniGameType Type() const { return miniGameType_; }

 protected:
  void OnPlayerInTrigger() override;

 private:
  void StartMiniGame();
  [[nodiscard]] bool FestivalOpen() const;
  [[nodiscard]] FestivalMiniGameEnterAnimationController* Animation() const {
    return hasAnimationController_ ? animationController_.Get() : nullptr;
  }

  CoreLogic::Festivals::MiniGameType miniGameType_ = CoreLogic::Festivals::MiniGameType::Pinata;
  Engine::Handle<Engine::GameObject> npcVisualContainer_;
  Engine::Handle<Engine::GameObject> activityIcon_;
  bool hasAnimationController_ = false;
  Engine::Handle<FestivalMiniGameEnterAnimationController> animationController_;
  std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival_;
  std::shared_ptr<CoreLogic::Festivals::FestivalMiniGamesManager> miniGames_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
