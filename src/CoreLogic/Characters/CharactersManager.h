// Holds the hero's level track of the definitions for the battle session.
#pragma once

#include <memory>

#include "CoreLogic/Characters/Data/ProgressionData.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::Characters {

class CharactersManager final : public Manager {
 public:
  // The track is held as a shared pointer to const data, so the manager can keep it alive but not
  // change it.
  CharactersManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                    std::shared_ptr<const Data::ProgressionData> battleCharacterData)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        battleCharacterData_(std::move(battleCharacterData)) {}

  // Returns a reference to the manager's own pointer; copy it to keep the track beyond the
  // manager's lifetime.
  [[nodiscard]] const std::shared_ptr<const Data::ProgressionData>& BattleCharacterData() const {
    return battleCharacterData_;
  }

  // Releases nothing: the track stays readable until the manager itself is destroyed.
  void Dispose() override {}

 private:
  std::shared_ptr<const Data::ProgressionData> battleCharacterData_;
};

}  // namespace TW::RH::CoreLogic::Characters
